// `Script { type: "MenuCanvas" }` puts that component on the item around it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace bingo {
inline namespace platform {

class Script : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString type MEMBER type)
  Q_PROPERTY(bool enabled MEMBER enabled)

 public:
  QString type;
  bool enabled = true;
  // Its component has been made.
  bool attached = false;
};

}  // namespace platform
}  // namespace bingo
