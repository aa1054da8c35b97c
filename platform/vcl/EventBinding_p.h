#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include <QMetaMethod>
#include <QObject>
#include <QPointer>

#include "vcl/VclExport.h"

// Checks that a published handler takes exactly these parameter types (as
// written in its declaration); raises EReadError naming event and handler.
VCL_API void CheckHandlerSignature(std::string_view event, const QMetaMethod& handler,
                                   std::initializer_list<const char*> parameterTypes);

// A callable that invokes a published handler through the moc-generated
// dispatcher of the class that declares it. It calls that function directly,
// with no Qt frame in between, so an exception from the handler unwinds only
// through our own code. Arguments go by address: reference parameters write back.
template <typename... Args>
std::function<void(Args...)> MakeEventHandler(QObject* target, const QMetaMethod& handler) {
  const QMetaObject* declaring = handler.enclosingMetaObject();
  const int local = handler.methodIndex() - declaring->methodOffset();
  auto* dispatch = declaring->d.static_metacall;
  QPointer<QObject> guard(target);
  return [guard, dispatch, local](Args... args) {
    if (!guard || !dispatch) return;
    void* argv[] = {nullptr, const_cast<void*>(static_cast<const void*>(&args))...};
    dispatch(guard.data(), QMetaObject::InvokeMetaMethod, local, argv);
  };
}
