/*
 * Finds a signal on a live object by its name and hangs a small child object on it that hands each
 * emission to the callback. The signal's first parameter decides which of the two slots is
 * connected.
 */
#include "platform/qt/items/signal_relay.h"

#include <QMetaMethod>

namespace bingo::inline platform {

bool SignalRelay::Connect(QObject* source, const char* signal, Callback callback) {
  const QMetaObject* type = source->metaObject();
  // Inherited methods have the lower indices, so counting down meets the most derived signal
  // first.
  for (int i = type->methodCount() - 1; i >= 0; --i) {
    const QMetaMethod method = type->method(i);
    if (method.methodType() != QMetaMethod::Signal || method.name() != signal) continue;
    auto* relay = new SignalRelay;
    relay->setParent(source);
    relay->callback_ = std::move(callback);
    const bool hasText = method.parameterCount() > 0 && method.parameterType(0) == QMetaType::QString;
    const int slot = staticMetaObject.indexOfSlot(hasText ? "RelayText(QString)" : "Relay()");
    return static_cast<bool>(connect(source, method, relay, staticMetaObject.method(slot)));
  }
  return false;
}

}  // namespace bingo::inline platform
