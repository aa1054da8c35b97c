/*
 * Finds a text by key in the component's own lines, then in the host catalogue, and finally
 * returns the key itself.
 */
#include "host/TMessages.h"

#include "TMessages_p.h"

#include "HostCatalogue.h"
#include "vcl/ClassRegistry.h"

namespace {
TComponentClassRegistration<TMessages> messagesClassRegistration;
}

TMessages::TMessages(TComponent* owner)
    : QObject(nullptr), TComponent(owner), d(std::make_unique<TMessagesPrivate>()) {}

TMessages::~TMessages() = default;

TStrings* TMessages::Messages() {
  return &d->messages;
}
const TStrings* TMessages::Messages() const {
  return &d->messages;
}

AnsiString TMessages::Msg(const AnsiString& Key) const {
  const std::string& key = Key.bytes();
  for (const AnsiString& line : d->messages.Items()) {
    const std::string& bytes = line.bytes();
    const auto bar = bytes.find('|');
    // A line without a bar gives npos and never matches. The first matching line wins, and later
    // bars belong to its text.
    if (bar == key.size() && bytes.compare(0, bar, key) == 0) return AnsiString(bytes.substr(bar + 1));
  }
  AnsiString text;
  if (HostCatalogueText(Key, text)) return text;
  return Key;
}
