/*
 * Reads the Qt Quick item tree as named nodes with paths, and judges whether a press at a node's
 * centre would reach it. ReadTree and FindVisible share Read, which lays the window out, walks the
 * visible named items and describes those wanted. WhyNotTappable scrolls lists for its test and
 * puts them back, while ScrollIntoView leaves them moved for a real tap. WindowCentre has to be
 * asked after that scrolling.
 */
#include "drive/screen_reader.h"

#include <fmt/core.h>
#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>

#include <algorithm>

#include "platform/qt/item_tree.h"
#include "platform/qt/stage.h"

namespace bingo::drive {
namespace {

QPointF CentreOf(const QQuickItem* item) { return {item->width() / 2, item->height() / 2}; }

QRectF WindowRect(const QQuickItem* item) { return item->mapRectToScene({{}, item->size()}); }

// Matches by class name, and inherits covers types derived from these as well.
bool TakesPresses(const QQuickItem* item) {
  return item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput");
}

// The topmost item that takes a press at that window point.
QQuickItem* PressTarget(QQuickItem* item, QPointF point) {
  // A hidden or disabled item takes its whole subtree out of reach.
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  // A clipping item hides its children outside its bounds; without clipping they can still be
  // pressed there.
  if (item->clip() && !item->contains(item->mapFromScene(point))) return nullptr;
  const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
  // Backwards through the paint order, so what is drawn last, on top, is asked first.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* target = PressTarget(*child, point)) return target;
  }
  const bool takes =
      item->acceptedMouseButtons() && (TakesPresses(item) || qobject_cast<QQuickFlickable*>(item));
  return takes && item->contains(item->mapFromScene(point)) ? item : nullptr;
}

// A node counts as a control through its unnamed children too, as with a named button around a
// bare mouse area. The search stops at named children, which are nodes of their own.
bool IsControl(const QQuickItem* item) {
  const QList<QQuickItem*> children = item->childItems();
  return TakesPresses(item) || std::any_of(children.begin(), children.end(), [](const QQuickItem* child) {
           return child->isVisible() && child->objectName().isEmpty() && IsControl(child);
         });
}

// Centres the item in each list around it that does not show it whole. Answers where those lists were.
std::vector<std::pair<QQuickFlickable*, QPointF>> Scroll(const QQuickItem* item) {
  std::vector<std::pair<QQuickFlickable*, QPointF>> moved;
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    auto* list = qobject_cast<QQuickFlickable*>(above);
    // Lists that already show the item whole stay put. The walk goes outwards, so an outer list is
    // judged after the inner ones have moved.
    if (!list || !list->isInteractive() || WindowRect(list).contains(WindowRect(item))) continue;
    moved.emplace_back(list, QPointF(list->contentX(), list->contentY()));
    // How far the item's centre is from the list's. In a list 400 high, a centre at 700 is 500
    // away; from contentY 0 with 800 of content, the wanted 500 is cut to 400.
    const QPointF away = item->mapToItem(list, CentreOf(item)) - CentreOf(list);
    const auto within = [](qreal wanted, qreal first, qreal length) {
      // Content shorter than its list gives a negative length; clamp needs its upper bound not
      // below the lower one.
      return std::clamp(wanted, first, first + std::max(length, 0.0));
    };
    list->setContentX(
        within(list->contentX() + away.x(), list->originX(), list->contentWidth() - list->width()));
    list->setContentY(
        within(list->contentY() + away.y(), list->originY(), list->contentHeight() - list->height()));
  }
  return moved;
}

// Visits parents before children and builds the paths on the way. What is hidden or fully
// transparent is dropped with everything under it.
template <class Visit>
void Walk(const QQuickItem* parent, const std::string& prefix, Visit& visit) {
  std::vector<QQuickItem*> children = NamedChildren(parent);
  std::erase_if(children,
                [](const QQuickItem* child) { return !child->isVisible() || child->opacity() <= 0; });
  QHash<QString, std::pair<int, int>> namesakes;
  // Counted ahead, because the first of several namesakes needs its index too: two visible
  // "Ticket" siblings become "Ticket[1]" and "Ticket[2]", a single one stays "Ticket".
  for (const QQuickItem* child : children) ++namesakes[child->objectName()].first;
  for (QQuickItem* child : children) {
    auto& [count, seen] = namesakes[child->objectName()];
    std::string path = prefix + child->objectName().toStdString();
    if (count > 1) path += fmt::format("[{}]", ++seen);
    visit(child, path);
    Walk(child, path + "/", visit);
  }
}

SeenNode Describe(Engine& engine, QQuickItem* item, const std::string& path) {
  const QRect rect = WindowRect(item).toRect();
  SeenNode seen{path, NodeLink::Wrap(item), rect.x(), rect.y(), rect.width(), rect.height()};
  if (const QVariant text = item->property("text"); text.isValid()) seen.text = text.toString().toStdString();
  // Stays unset for what is no control, such as a plain label.
  if (IsControl(item)) seen.tappable = WhyNotTappable(engine, seen.node).empty();
  return seen;
}

template <class Wanted>
std::vector<SeenNode> Read(Engine& engine, Wanted wanted) {
  // Positions are read from the items, so pending layout has to be done first.
  engine.stage().window().LayOut();
  std::vector<std::pair<QQuickItem*, std::string>> items;
  auto collect = [&](QQuickItem* item, const std::string& path) {
    if (wanted(path)) items.emplace_back(item, path);
  };
  Walk(engine.stage().window().canvas(), "", collect);
  std::vector<SeenNode> nodes;
  // Starts once the walk is over, since describing a control may scroll lists for a moment.
  for (const auto& [item, path] : items) nodes.push_back(Describe(engine, item, path));
  return nodes;
}

}  // namespace

std::vector<SeenNode> ReadTree(Engine& engine) {
  return Read(engine, [](const std::string&) { return true; });
}

std::vector<SeenNode> FindVisible(Engine& engine, std::string_view path) {
  // The slash makes an ending match whole names: "Button" finds "Menu/Button" but not
  // "BingoButton".
  const std::string ending = "/" + std::string(path);
  auto nodes =
      Read(engine, [&](const std::string& whole) { return whole == path || whole.ends_with(ending); });
  // An exact path wins alone, so a top node "Play" can be named even when "Menu/Play" is visible.
  const auto exact =
      std::find_if(nodes.begin(), nodes.end(), [&](const SeenNode& node) { return node.path == path; });
  return exact == nodes.end() ? nodes : std::vector{*exact};
}

// Answers an empty string when a tap would land, else the reason in words that fit after "is".
std::string WhyNotTappable(Engine& engine, const Node& node) {
  const QQuickItem* item = NodeLink::Peek(node);
  if (!item || !item->isVisible()) return "hidden";
  if (!item->isEnabled()) return "disabled";
  // Tests the node where a tap would bring it, so one further down a list counts as tappable.
  const auto moved = Scroll(item);
  const QPointF point = item->mapToScene(CentreOf(item));
  QQuickItem* canvas = engine.stage().window().canvas();
  const bool onScreen = WindowRect(canvas).contains(point);
  const QQuickItem* target = PressTarget(canvas, point);
  // The lists go back before the answers below, so none of them leaves the screen scrolled.
  for (const auto& [list, position] : moved) {
    list->setContentX(position.x());
    list->setContentY(position.y());
  }

  if (!onScreen) return "off the screen";
  if (!target) return "not a control";
  // An unnamed target is credited to the nearest named item around it, which is also what the
  // "covered by" message names.
  const QQuickItem* owner = target->objectName().isEmpty() ? NamedParent(target) : target;
  // The label of a button stands for the button.
  const bool own = IsWithin(target, item) || (owner && !IsControl(item) && IsWithin(item, owner));
  if (!own) return "covered by " + (owner ? PathOf(owner) : "an unnamed item");
  // Here the press lands on the node's own area, but that is marked inert or is a bare list, which
  // takes drags and not taps.
  return target->property("inert").toBool() || !TakesPresses(target) ? "disabled" : "";
}

// Expects a node that WhyNotTappable has passed, as Driver::Tap makes sure. The layout afterwards
// settles the positions that WindowCentre reads.
void ScrollIntoView(Engine& engine, const Node& node) {
  Scroll(NodeLink::Peek(node));
  engine.stage().window().LayOut();
}

Vec2 WindowCentre(const Node& node) {
  const QQuickItem* item = NodeLink::Peek(node);
  const QPointF centre = item->mapToScene(CentreOf(item));
  return {static_cast<float>(centre.x()), static_cast<float>(centre.y())};
}

}  // namespace bingo::drive
