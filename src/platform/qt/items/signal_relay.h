// Carries a QML signal, known only by name, to a C++ callback.
#pragma once

#include <QObject>
#include <functional>

namespace bingo {
inline namespace platform {

class SignalRelay : public QObject {
  Q_OBJECT

 public:
  // Gets the signal's first argument, when that is a string.
  using Callback = std::function<void(const QString&)>;

  // False when `source` has no such signal. The relay lasts as long as the source.
  static bool Connect(QObject* source, const char* signal, Callback callback);

 private slots:
  void Relay() { callback_({}); }
  void RelayText(const QString& text) { callback_(text); }

 private:
  Callback callback_;
};

}  // namespace platform
}  // namespace bingo
