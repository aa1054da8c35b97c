/*
 * Compares a handler's parameter types with the event's, in number and order, and raises
 * EReadError on a mismatch; MakeEventHandler passes arguments as untyped addresses and checks
 * nothing itself.
 */
#include "EventBinding_p.h"

#include <string>

#include "rtl/SysUtils.h"

void CheckHandlerSignature(std::string_view event, const QMetaMethod& handler,
                           std::initializer_list<const char*> parameterTypes) {
  const QList<QByteArray> actual = handler.parameterTypes();
  bool fits = actual.size() == static_cast<qsizetype>(parameterTypes.size());
  // Equal counts keep actual[i++] inside the list.
  if (fits) {
    qsizetype i = 0;
    for (const char* expected : parameterTypes)
      // The layer's own names are already normal; normalising is the slow way.
      if (const QByteArray& type = actual[i++]; type != expected && type != QMetaObject::normalizedType(expected))
        fits = false;
  }
  if (!fits) {
    std::string want;
    // The separator is skipped while want is empty: int and bool give "int, bool".
    for (const char* t : parameterTypes) want += (want.empty() ? "" : ", ") + std::string(t);
    throw EReadError(AnsiString::FromUtf8("O manipulador " + handler.name().toStdString() +
                                          " não serve para o evento " + std::string(event) +
                                          ": parâmetros esperados (" + want + ")"));
  }
}
