#pragma once

#include <memory>

#include <QObject>

#include "host/CmnExport.h"
#include "rtl/AnsiString.h"
#include "vcl/TComponent.h"
#include "vcl/TStrings.h"

class TMessagesPrivate;

// A form's message catalogue, a non-visual component. Each line of Messages
// is "KEY|text"; a line without a bar is no entry.
class CMN_API TMessages : public QObject, public TComponent {
  Q_OBJECT
  Q_PROPERTY(TStrings* Messages READ Messages)

 public:
  explicit TMessages(TComponent* owner);
  ~TMessages() override;

  QObject* PropertyObject() override { return this; }

  TStrings* Messages();  // default empty
  const TStrings* Messages() const;

  // The text after the first bar of the first line whose key equals Key, byte
  // for byte. A key the list lacks is answered from the host's catalogue; a
  // key found nowhere comes back as itself, so the flow goes on and the gap shows.
  AnsiString Msg(const AnsiString& Key) const;

 private:
  // The catalogue's lines, private to the library that defines the component.
  const std::unique_ptr<TMessagesPrivate> d;
};
