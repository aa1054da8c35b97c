#include "KeyComposition_p.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cstdlib>

#if !defined(Q_OS_WIN) && __has_include(<xkbcommon/xkbcommon-compose.h>)
#include <xkbcommon/xkbcommon-compose.h>
#define VCL_HAVE_XKB_COMPOSE 1
#endif

namespace KeyComposition {

namespace {
bool StartsSequence(int qtKey) {
  return (qtKey >= Qt::Key_Dead_Grave && qtKey <= Qt::Key_Dead_Longsolidusoverlay) || qtKey == Qt::Key_Multi_key;
}
}  // namespace

#ifdef VCL_HAVE_XKB_COMPOSE
namespace {
// The compose table of the user's locale, read on the first dead or Compose
// key (reading it takes tens of milliseconds) and kept for the process.
struct TComposer {
  bool tried = false;
  xkb_context* context = nullptr;
  xkb_compose_table* table = nullptr;
  xkb_compose_state* state = nullptr;
};
TComposer composer;

const char* LocaleName() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "C";
}

xkb_compose_state* State() {
  if (!composer.tried) {
    composer.tried = true;
    composer.context = xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES);
    if (!composer.context) return nullptr;
    composer.table = xkb_compose_table_new_from_locale(composer.context, LocaleName(), XKB_COMPOSE_COMPILE_NO_FLAGS);
    // A locale with no table of its own ("C", "POSIX", a typo) composes as
    // the UTF-8 default does.
    if (!composer.table)
      composer.table = xkb_compose_table_new_from_locale(composer.context, "C.UTF-8", XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (composer.table) composer.state = xkb_compose_state_new(composer.table, XKB_COMPOSE_STATE_NO_FLAGS);
  }
  return composer.state;
}

bool Pending() {
  return composer.state && xkb_compose_state_get_status(composer.state) == XKB_COMPOSE_COMPOSING;
}

// The key's keysym: the window system's own where Qt passes it on (X11 and
// Wayland), else what Qt's key code or the key's text stands for.
xkb_keysym_t KeysymOf(const QKeyEvent& e, const QString& typed) {
  const QString platform = QGuiApplication::platformName();
  if (e.nativeVirtualKey() != 0 && (platform == "xcb" || platform.startsWith("wayland")))
    return static_cast<xkb_keysym_t>(e.nativeVirtualKey());
  if (e.key() == Qt::Key_Multi_key) return XKB_KEY_Multi_key;
  if (StartsSequence(e.key())) return static_cast<xkb_keysym_t>(XKB_KEY_dead_grave + (e.key() - Qt::Key_Dead_Grave));
  const QList<uint> code = typed.toUcs4();
  return code.size() == 1 ? xkb_utf32_to_keysym(code[0]) : XKB_KEY_NoSymbol;
}

QString Composed(xkb_compose_state* state) {
  char utf8[64];
  const int n = xkb_compose_state_get_utf8(state, utf8, sizeof utf8);
  if (n > 0 && n < static_cast<int>(sizeof utf8)) return QString::fromUtf8(utf8, n);
  const char32_t code = xkb_keysym_to_utf32(xkb_compose_state_get_one_sym(state));
  return code ? QString::fromUcs4(&code, 1) : QString();
}
}  // namespace

TStep Feed(const QKeyEvent& e, const QString& typed) {
  TStep step{false, typed};
  const bool starts = StartsSequence(e.key());
  if (!starts && !Pending()) return step;
  if (starts && e.isAutoRepeat()) return {true, QString()};
  xkb_compose_state* state = State();
  const xkb_keysym_t keysym = KeysymOf(e, typed);
  if (!state || keysym == XKB_KEY_NoSymbol) {
    Cancel();
    return starts ? TStep{true, QString()} : step;
  }
  xkb_compose_state_feed(state, keysym);
  switch (xkb_compose_state_get_status(state)) {
    case XKB_COMPOSE_COMPOSING: return {true, QString()};
    case XKB_COMPOSE_COMPOSED: step.text = Composed(state); break;
    case XKB_COMPOSE_CANCELLED:
      xkb_compose_state_reset(state);
      // A dead or Compose key that breaks a sequence begins the next one.
      if (starts) return Feed(e, typed);
      return step;
    case XKB_COMPOSE_NOTHING: return starts ? TStep{true, QString()} : step;
  }
  xkb_compose_state_reset(state);
  return step;
}

void Cancel() {
  if (composer.state) xkb_compose_state_reset(composer.state);
}

#else

// The window system composes (Windows delivers the composed character with
// the key); a dead key's own press types nothing.
TStep Feed(const QKeyEvent& e, const QString& typed) {
  return {StartsSequence(e.key()), StartsSequence(e.key()) ? QString() : typed};
}

void Cancel() {}

#endif

}  // namespace KeyComposition
