// Every resource that the game can ask for is there and decodes.
#include <QQmlComponent>
#include <QQmlEngine>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/engine/resources.h"
#include "platform/qt/picture_provider.h"
#include "support/engine_test.h"

namespace bingo::testing {
namespace {

namespace fs = std::filesystem;
using ResourcesTest = EngineTest;

// The default extension is empty, and every path ends with the empty string, so it selects all
// files.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {}) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
  }
  // Without this, a wrong folder or extension would let the tests that loop over the result pass
  // without checking a file.
  EXPECT_FALSE(files.empty()) << folder;
  return files;
}

fs::path Assets() { return fs::path(Resources::Root()) / "assets"; }
// Turns a file into the name that the game asks for: assets/Map/Clouds/bank.svg becomes
// Map/Clouds/bank.
std::string PathOf(const fs::path& file) {
  return file.lexically_relative(Assets()).replace_extension().string();
}
bool Exists(const std::string& path) {
  return Resources::Exists(ResourceKind::Picture, path) || Resources::Exists(ResourceKind::Sound, path);
}

// "a/{x,y}/{1..3}" as the six paths that a shell would make of it.
std::vector<std::string> Expand(const std::string& pattern) {
  // Works on the first pair of braces and leaves the rest to the recursion: "a/{x,y}/{1..3}" gives
  // Expand("a/x/{1..3}") and Expand("a/y/{1..3}"), three paths each. Braces cannot be nested, as
  // the first closing one ends the group.
  const auto open = pattern.find('{'), close = pattern.find('}');
  if (open == pattern.npos) return {pattern};
  const std::string inside = pattern.substr(open + 1, close - open - 1);
  std::vector<std::string> choices, paths;
  // Only a range yields two numbers: "0..8" does, while "4,6,9" stops after one and "x,y" at none,
  // so both are read as lists.
  if (int first = 0, last = 0; std::sscanf(inside.c_str(), "%d..%d", &first, &last) == 2) {
    while (first <= last) choices.push_back(std::to_string(first++));
  } else {
    // The added comma keeps an empty last choice, which getline would otherwise drop. An empty
    // first one, as in "{,_locked}", gives the path without a suffix.
    std::istringstream list(inside + ",");
    for (std::string choice; std::getline(list, choice, ',');) choices.push_back(choice);
  }
  for (const std::string& choice : choices) {
    for (auto& path : Expand(pattern.substr(0, open) + choice + pattern.substr(close + 1)))
      paths.push_back(path);
  }
  return paths;
}

TEST_F(ResourcesTest, EveryPathInTheSourcesIsAResourceOrTheStartOfOne) {
  std::vector<std::string> known;
  for (const fs::path& file : FilesUnder(Assets())) known.push_back(PathOf(file));
  // Takes a quoted path that begins with one of the asset folders, up to the closing quote or the
  // first brace. A format string such as "Cities/{}/title" therefore yields just "Cities/", which
  // is why the check below asks for a beginning and not for a whole name. A new top folder under
  // assets has to be added here to be checked.
  const std::regex literal(
      R"re("((?:App|Avatars|Casino|Cities|Items|Map|Mascot|Sounds|Splash|Textures|Transition)/[^"{]*))re");
  // Links are resolved first, so the parent is the folder that really holds the assets, with src
  // and qml beside them.
  const fs::path project = fs::canonical(Assets()).parent_path();
  for (const char* folder : {"src", "qml", "assets/data"}) {
    for (const fs::path& file : FilesUnder(project / folder)) {
      std::ifstream source(file);
      for (std::string line; std::getline(source, line);) {
        // Every match contains a slash, so lines without one skip the slower regex.
        if (line.find('/') == line.npos) continue;
        for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
          const std::string path = (*match)[1];
          const auto begins = [&](const std::string& other) { return other.starts_with(path); };
          EXPECT_TRUE(std::any_of(known.begin(), known.end(), begins)) << path << " in " << file;
        }
      }
    }
  }
}

TEST_F(ResourcesTest, EveryPathThatTheGamePutsTogetherExists) {
  // Lists the paths that the game builds from numbers and names, which the search through the
  // sources sees only in part. "Cities/{0..8}/card{0..2}{,_locked}" stands for 9 x 3 x 2 = 54
  // pictures. When a range grows in the game, it has to grow here too.
  for (const char* family : {
           "Cities/{0..8}/{background,puzzle,title,host,host_cheer,host_icon,music}",
           "Cities/{0..6}/{landmark,title_locked,host_icon_locked}",
           "Cities/{0..8}/card{0..2}{,_locked}",
           "Cities/{0..8}/voice/{welcome,idle,win,lose}{0..1}",
           "Cities/{0..8}/voice/select",
           "Items/Balls/{0..4}",
           "Items/Achievements/{0..12}_{0..6}",
           "Items/Cards/{Bronze,Silver,Gold,Platinum}/{Background,Grid,Chart,Thumb}",
           "Items/Cards/{Bronze,Silver,Gold,Platinum}/Letter{B,I,N,G,O}{1..5}",
           "Items/Cards/WinSquare/B{1..10}",
           "Items/{Charms,Coins,Gems}/{0..5}",
           "Items/Chests/{Closed,Open}{0..3}",
           "Items/Daubers/{0..11}",
           "Items/Powerups/{,Charged,Uncharged}{0..5}",
           "Items/Squares/{chest,bonus,puzzle}{,_cell,_open}",
           "Map/Road/tile_{0..8}",
           "Map/Seasonal/{Halloween,Christmas}/"
           "{background,clouds,city_Name,city_Headliner,city_Image,new_Tag}",
           "Mascot/bust_{neutral,cheer}",
           "Mascot/full_{neutral,talk,cheer,sad}",
           "Items/Powerups/{Charged,Uncharged}Empty",
           "Items/Charms/{Flower,FlowerLit,Locked}",
           "Items/Charms/FlowerBurst{0..4}",
           "Items/Cards/WinSquare/A{1..2}",
           "Items/Puzzle/{4,6,9,12,16,20,25}/Outline",
           "Items/Puzzle/4/{Piece,Glow}{0..3}",
           "Items/Puzzle/25/{Piece,Glow}{0..24}",
           "Items/Slots/{0..6}",
           "Items/Wheels/{Casino,Lucky}/{Sign,Face,Rim,Hub,Pointer}",
           "Map/Clouds/bank",
           "Map/Clouds/cloud_{0..2}",
           "Textures/FortuneWheel/Coins/WheelMiniGameElements_{0..5}_100%",
           "Sounds/Calls/{1..75}",
           "Sounds/Effects/guitarFlower{0..15}",
       }) {
    for (const std::string& path : Expand(family)) EXPECT_TRUE(Exists(path)) << path;
  }
  // The stage number appears twice in each unlock frame's path.
  for (int stage = 1; stage <= 7; ++stage) {
    const std::string n = std::to_string(stage);
    // Ten title frames and seven star frames for each stage, 119 in all. For stage 3 the first is
    // Map/Stage3/Title/TitleTransition_Stage3_Title_A.
    for (const std::string& frames :
         {"Title/TitleTransition_Stage" + n + "_Title_{A,B,C,D,E,F,G,H,Locked,Unlocked}",
          "Star/TitleTransition_Stage" + n + "_Star_{F,G,H,I,J,Locked,Unlocked}"}) {
      for (const std::string& path : Expand("Map/Stage" + n + "/" + frames))
        EXPECT_TRUE(Exists(path)) << path;
    }
  }
}

TEST_F(ResourcesTest, EveryPictureDrawsSomething) {
  Open();
  PictureProvider pictures;
  for (const fs::path& file : FilesUnder(Assets(), ".svg")) {
    const QString path = QString::fromStdString(PathOf(file));
    const QImage image = PictureRaster({path, {32, 32}}).Image();
    const auto* bytes = image.constBits();
    EXPECT_FALSE(pictures.SizeOf(path).isEmpty()) << file;
    // Any byte other than zero counts as something drawn. A picture that comes out fully
    // transparent has only zero bytes in Qt's usual alpha formats, and one that fails to load has
    // no bytes at all; both fail here.
    EXPECT_TRUE(std::any_of(bytes, bytes + image.sizeInBytes(), std::identity())) << file;
  }
}

TEST_F(ResourcesTest, EverySoundDecodesAndIsNeitherSilentNorClipped) {
  for (const fs::path& file : FilesUnder(Assets(), ".ogg")) {
    OggVorbis_File clip;
    // An assertion, because a clip that did not open must not be passed to the calls below.
    ASSERT_EQ(ov_fopen(file.c_str(), &clip), 0) << file;
    float peak = 0;
    float** channels = nullptr;
    long frames = 0;
    // Each call decodes at most 4096 frames, and channels points into the decoder's own buffers,
    // so the samples are used before the next call. The peak is taken from the first channel.
    while ((frames = ov_read_float(&clip, &channels, 4096, nullptr)) > 0) {
      for (long i = 0; i < frames; ++i) peak = std::max(peak, std::abs(channels[0][i]));
    }
    ov_clear(&clip);
    // The loop stops at zero for the end of the file and at a negative number for an error, so
    // this tells a complete clip from a damaged one.
    EXPECT_EQ(frames, 0) << file;
    // Full scale is 1, so a peak that reaches it counts as clipped, and one of 0.02 or less as
    // silence.
    EXPECT_TRUE(peak > 0.02f && peak < 1) << file << " peaks at " << peak;
  }
}

TEST_F(ResourcesTest, EveryQmlFileCompiles) {
  Open();
  QQmlEngine qml;
  for (const fs::path& file : FilesUnder(fs::path(Resources::Root()) / "qml", ".qml")) {
    // A local file is compiled during construction, so isReady can be asked at once and
    // errorString names what is wrong.
    const QQmlComponent type(&qml, QUrl::fromLocalFile(file.c_str()));
    EXPECT_TRUE(type.isReady()) << type.errorString().toStdString();
  }
}

}  // namespace
}  // namespace bingo::testing
