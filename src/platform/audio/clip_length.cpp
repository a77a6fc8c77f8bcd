/*
 * Asks the Vorbis library for a clip's length once and answers later calls from a map.
 */
#include "platform/audio/clip_length.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <map>

#include "platform/engine/resources.h"

namespace bingo::inline platform {

double ClipLength(const std::string& clip) {
  static std::map<std::string, double> lengths;
  // The 0 goes in first, so a file that fails to open is remembered too and not tried again.
  const auto [entry, isNew] = lengths.try_emplace(clip, 0);
  OggVorbis_File file;
  if (isNew && ov_fopen(Resources::FileOf(ResourceKind::Sound, clip).c_str(), &file) == 0) {
    entry->second = ov_time_total(&file, -1);
    ov_clear(&file);
  }
  return entry->second;
}

}  // namespace bingo::inline platform
