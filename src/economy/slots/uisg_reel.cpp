/*
 * Moves a strip of RowCount + 1 pictures downwards by lowering y. Each time a pitch is passed, the
 * strip is rotated by one slot, a new symbol enters at the top and y goes back up by a pitch, so
 * the motion looks endless. Update leads the reel through its run, the scrolling in of the result,
 * an overshoot and the settling. The calls must come as Spin, ApplyResult, Stop: Spin clears the
 * stopping state, and the scrolling reads FinalValues.
 */
#include "economy/slots/uisg_reel.h"

#include <algorithm>
#include <cmath>

#include "economy/slots/slot_game.h"
#include "economy/slots/vorn_object_pool.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"

namespace bingo::economy::Vorn {

void UISGReel::Awake() { game = node().GetComponentInParent<SlotGame>(); }

Vec2 UISGReel::SymbolPos(int slot) const {
  // Centres the visible rows on 0: with three rows and a pitch of 185, slots 0 to 3 lie at -185,
  // 0, 185 and 370.
  return {0, (static_cast<float>(slot) - static_cast<float>(game->RowCount - 1) / 2) *
                 game->SymbolSizePlusMargin()};
}

int UISGReel::GetRandom() const { return Random::Range(0, static_cast<int>(game->Symbols.size())); }

Node UISGReel::Mount(const std::string& prfab, Vec2 position) const {
  const Node object = VornObjectPool::instance()->Spawn(prfab);
  object.SetParent(node());
  object.SetScale(1);
  object.SetAnchoredPosition(position);
  return object;
}

void UISGReel::SetSymbolRandom() {
  Symbols.resize(game->RowCount + 1);
  for (int slot = 0; slot <= game->RowCount; ++slot) SetSymbol(slot, GetRandom());
}

void UISGReel::SetSymbol(int slot, int value) {
  Node& held = Symbols.at(slot);
  if (held) VornObjectPool::instance()->Unspawn(held);
  // Changes only the picture: in a single slot a full-column wild looks like a plain wild, while
  // FinalValues keeps the real index.
  if (game->GetSymbol(value).type == SymbolType::WildFC) value = game->GetSymbolIdxByType(SymbolType::Wild);
  held = Mount(game->GetSymbol(value).prfab, SymbolPos(slot));
  held.SetName(fmt::format("Symbol{}", slot));
}

void UISGReel::SymbolScaleReset() {
  for (const Node& symbol : Symbols) symbol.SetScale(1);
}

void UISGReel::Spin() {
  Speed = y = 0;
  MinimumRotateDistance = game->MinimumRotateDistance;
  SpinCount = 0;
  StopOffset = -2;
  bWildFCExist = InStop = InDamping = false;
  InSpin = true;
  SetSymbol(game->RowCount, GetRandom());
}

void UISGReel::ApplyResult(std::vector<int> values) {
  FinalValues = std::move(values);
  bWildFCExist = std::any_of(FinalValues.begin(), FinalValues.end(),
                             [this](int value) { return game->GetSymbol(value).type == SymbolType::WildFC; });
}

void UISGReel::Update() {
  if (!InSpin) return;
  // A long frame counts as at most a tenth of a second, which limits how far the reel can jump.
  const float dt = std::min(Time::Delta(), 0.1f);
  if (!InStop || MinimumRotateDistance > 0) {
    Run(dt);
  } else if (StopOffset < game->RowCount) {
    ScrollResultIn(dt);
  } else if (!InDamping) {
    // Runs on past the rest position, by 64 units at a symbol size of 160, which gives Settle
    // something to spring back from.
    y -= dt * Speed;
    InDamping = y < -game->DampingHeight();
  } else {
    Settle();
  }
  node().SetAnchoredPosition({0, y});
}

void UISGReel::Run(float dt) {
  Speed = std::min(Speed + dt * game->Acceleration, game->SpeedMax);
  if (InStop) MinimumRotateDistance -= dt * Speed;
  y -= dt * Speed;
  // A slow frame can pass more than one symbol.
  const float pitch = game->SymbolSizePlusMargin();
  // With a pitch of 185, a y of -400 takes two shifts and ends at -30.
  for (; y < -pitch; y += pitch) SymbolShiftDown(GetRandom());
}

// A filler goes in before the result and another after it.
void UISGReel::ScrollResultIn(float dt) {
  y -= dt * Speed;
  const float pitch = game->SymbolSizePlusMargin();
  for (; y < -pitch && StopOffset < game->RowCount; y += pitch, ++StopOffset) {
    // StopOffset starts at -2, so with three rows the five shifts bring in row -1 as filler, rows
    // 0, 1 and 2, and row 3 as filler.
    const int row = StopOffset + 1;
    SymbolShiftDown(row >= 0 && row < game->RowCount ? FinalValues.at(row) : GetRandom());
  }
}

void UISGReel::Settle() {
  // Lerp only closes in on 0, so the last unit is snapped.
  if (std::abs(y) >= 1) {
    y = Lerp(y, 0, game->BoundSpeed * Time::Delta());
    return;
  }
  y = 0;
  // Completed needs both flags down, and the game waits for it before it stops the next reel.
  InSpin = InStop = false;
}

void UISGReel::SymbolShiftDown(int value) {
  ++SpinCount;
  if (SymbolFC)
    SymbolFC.SetAnchoredPosition(SymbolFC.AnchoredPosition() - Vec2{0, game->SymbolSizePlusMargin()});
  // A column left from the previous spin has scrolled out of the window after RowCount shifts.
  if (SymbolFC && SpinCount == game->RowCount)
    VornObjectPool::instance()->Unspawn(std::exchange(SymbolFC, {}));
  // Enters together with row 0, at 555 for a pitch of 185, and the three shifts that remain bring
  // it down to 0.
  if (bWildFCExist && !SymbolFC && StopOffset == -1) ShowFullColumn();

  // The bottom picture moves to the top slot, where SetSymbol returns it to the pool.
  std::rotate(Symbols.begin(), Symbols.begin() + 1, Symbols.end());
  SetSymbol(game->RowCount, value);
  for (int slot = 0; slot < game->RowCount; ++slot) {
    Symbols[slot].SetAnchoredPosition(SymbolPos(slot));
    Symbols[slot].SetName(fmt::format("Symbol{}", slot));
  }
  if (SymbolFC) SymbolFC.SetAsLastSibling();
}

void UISGReel::ShowFullColumn() {
  const Symbol* column = game->GetSymbolByType(SymbolType::WildFC);
  if (!column) return Log::Info("No Wild-FullColumn found!!!");
  // Centred on the rows that are about to scroll in.
  SymbolFC = Mount(column->prfab, SymbolPos(game->RowCount) - SymbolPos(0));
  SymbolFC.SetName("SymbolFC");
}

}  // namespace bingo::economy::Vorn
