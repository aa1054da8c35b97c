/*
 * Answers the window system's questions on X11 with xcb requests on the connection Qt already
 * holds. Methods fetch that connection per call and report false, 0 or empty, or do nothing, when
 * there is none. Queries wait for their reply, which Owned frees, and a missing reply counts as a
 * no. TopLevelClient climbs the window tree and then searches downwards for the managed window,
 * while the grab, focus and stacking calls act directly on the window they are given.
 */
#include "X11WindowSystem_p.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
// xkb.h names a field "explicit"; it is never read here.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace Windowing {

namespace {
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// A reply, or null after an error (a window that is gone); both freed with it.
template <typename Reply>
struct Owned {
  Reply* reply = nullptr;
  explicit Owned(Reply* r) : reply(r) {}
  // Empties the source, so that the reply is freed once; copying is deleted for the same reason.
  Owned(Owned&& other) noexcept : reply(std::exchange(other.reply, nullptr)) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { std::free(reply); }
};

// X11 window ids are 32 bits; a larger number names no window.
bool IsWindowId(WId window) {
  // Guards the narrowing casts to xcb_window_t: 0x100000001 would otherwise be cut down to window
  // 1.
  return window != 0 && window <= 0xFFFFFFFFu;
}

bool IsRootWindow(xcb_connection_t* c, xcb_window_t window) {
  // A display can have several screens, each with its own root, so all are compared.
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
    if (it.data->root == window) return true;
  return false;
}

// The window's attributes, or no reply for a window the server does not have.
Owned<xcb_get_window_attributes_reply_t> Attributes(WId window) {
  xcb_connection_t* c = Connection();
  if (!c || !IsWindowId(window)) return Owned<xcb_get_window_attributes_reply_t>{nullptr};
  xcb_generic_error_t* error = nullptr;
  Owned<xcb_get_window_attributes_reply_t> a{
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(window)), &error)};
  // Still null when the request succeeded, which free accepts.
  std::free(error);
  return a;
}

// `onlyIfExists`: none where no client has made it yet.
xcb_atom_t Atom(xcb_connection_t* c, const char* name, bool onlyIfExists = false) {
  // Waits for the server on each call, as nothing is cached. A failed request gives XCB_NONE, just
  // like a name that does not exist.
  Owned<xcb_intern_atom_reply_t> a{xcb_intern_atom_reply(
      c, xcb_intern_atom(c, onlyIfExists, static_cast<uint16_t>(std::strlen(name)), name), nullptr)};
  return a.reply ? a.reply->atom : xcb_atom_t(XCB_NONE);
}
}  // namespace

bool X11WindowSystem::Connected() const {
  return Connection() != nullptr;
}

bool X11WindowSystem::WindowExists(WId window) const {
  return Attributes(window).reply != nullptr;
}

bool X11WindowSystem::IsRoot(WId window) const {
  xcb_connection_t* c = Connection();
  return c && IsWindowId(window) && IsRootWindow(c, static_cast<xcb_window_t>(window));
}

bool X11WindowSystem::Viewable(WId window) const {
  const Owned<xcb_get_window_attributes_reply_t> a = Attributes(window);
  return a.reply && a.reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

namespace {
struct TTree {
  xcb_window_t root = XCB_NONE;
  xcb_window_t parent = XCB_NONE;
  std::vector<xcb_window_t> children;
};

// Copies the children out, because the array xcb returns lies inside the reply and is freed with
// it. Empty when the window is gone.
std::optional<TTree> Tree(xcb_connection_t* c, xcb_window_t w) {
  Owned<xcb_query_tree_reply_t> t{xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr)};
  if (!t.reply) return std::nullopt;
  TTree tree{t.reply->root, t.reply->parent, {}};
  const xcb_window_t* children = xcb_query_tree_children(t.reply);
  tree.children.assign(children, children + xcb_query_tree_children_length(t.reply));
  return tree;
}

// Asks for zero bytes of the value: the reply's type alone tells whether the property is there,
// being XCB_NONE when it is absent. A window that has gone gives no reply and counts as not having
// it.
bool HasProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
  if (property == XCB_NONE) return false;
  Owned<xcb_get_property_reply_t> p{
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr)};
  return p.reply && p.reply->type != XCB_NONE;
}

// A window manager's frame holds the client a few levels down at most.
constexpr int kFrameDepth = 4;

// Tests all direct children before descending into any, then searches each child's subtree in
// turn. The depth counts generations: 4 tests children at 4, grandchildren at 3, and stops after
// the fourth generation at 1.
xcb_window_t ClientBelow(xcb_connection_t* c, xcb_window_t w, xcb_atom_t wmState, int depth) {
  const std::optional<TTree> tree = Tree(c, w);
  if (!tree) return XCB_NONE;
  for (const xcb_window_t child : tree->children)
    if (HasProperty(c, child, wmState)) return child;
  if (depth > 1)
    for (const xcb_window_t child : tree->children)
      if (const xcb_window_t found = ClientBelow(c, child, wmState, depth - 1)) return found;
  return XCB_NONE;
}
}  // namespace

// A window manager sets WM_STATE on the client windows it manages, which is what the search looks
// for. Take frame 10 below the root, holding client 20 with WM_STATE, holding inner window 30.
// From 30 the climb stops at 20; from 10 the parent is the root already, so ClientBelow searches
// down and finds 20. With no WM_STATE anywhere, 30 climbs to 10 and 10 is returned.
WId X11WindowSystem::TopLevelClient(WId window) const {
  xcb_connection_t* c = Connection();
  if (!c || !IsWindowId(window) || IsRoot(window)) return 0;
  const xcb_atom_t wmState = Atom(c, "WM_STATE", true);
  xcb_window_t w = static_cast<xcb_window_t>(window);
  for (;;) {
    const std::optional<TTree> tree = Tree(c, w);
    // Also the way out when a window disappears during the climb.
    if (!tree) return 0;
    if (HasProperty(c, w, wmState)) return w;
    if (tree->parent == tree->root || tree->parent == XCB_NONE) {
      // w is the top-level: a frame, or a client no manager manages.
      const xcb_window_t client = ClientBelow(c, w, wmState, kFrameDepth);
      return client != XCB_NONE ? client : w;
    }
    w = tree->parent;
  }
}

// X lets only one client at a time select substructure redirection on a root window, and window
// managers do so to manage windows. The bit in all_event_masks, which covers all clients,
// therefore shows that one is running on that screen.
bool X11WindowSystem::WindowManagerRuns() const {
  xcb_connection_t* c = Connection();
  if (!c) return false;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
    Owned<xcb_get_window_attributes_reply_t> a{
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, it.data->root), nullptr)};
    if (a.reply && (a.reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT)) return true;
  }
  return false;
}

WId X11WindowSystem::Focus() const {
  xcb_connection_t* c = Connection();
  if (!c) return 0;
  Owned<xcb_get_input_focus_reply_t> f{xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)};
  // The values 0 (none) and 1 (pointer root) are modes, not windows. Focus on a root is reported
  // as none too, since no program's window has it.
  if (!f.reply || f.reply->focus <= XCB_INPUT_FOCUS_POINTER_ROOT || IsRootWindow(c, f.reply->focus)) return 0;
  return f.reply->focus;
}

// The server refuses focus for a window that is not viewable, hence the test first. The window may
// still be unmapped in between, so the checked request waits to learn whether the server accepted
// it.
bool X11WindowSystem::SetFocus(WId window) {
  xcb_connection_t* c = Connection();
  if (!c || !Viewable(window)) return false;
  xcb_generic_error_t* error = xcb_request_check(
      c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window), XCB_CURRENT_TIME));
  std::free(error);
  return error == nullptr;
}

// Takes both pointer and keyboard or neither: true means that both are held until Ungrab.
bool X11WindowSystem::Grab(QWindow* window) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return false;
  const auto w = static_cast<xcb_window_t>(window->winId());
  // owner_events: the application's own windows (the form's keys, a dialog
  // over it) get their taps as usual.
  Owned<xcb_grab_pointer_reply_t> pointer{xcb_grab_pointer_reply(
      c, xcb_grab_pointer(c, 1, w, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
      nullptr)};
  // A refused grab still brings a reply, for instance when another client holds the pointer or the
  // window is not viewable, so the status has to be read as well.
  if (!pointer.reply || pointer.reply->status != XCB_GRAB_STATUS_SUCCESS) return false;
  Owned<xcb_grab_keyboard_reply_t> keyboard{xcb_grab_keyboard_reply(
      c, xcb_grab_keyboard(c, 1, w, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr)};
  if (!keyboard.reply || keyboard.reply->status != XCB_GRAB_STATUS_SUCCESS) {
    // Gives the pointer back, or taps would stay captured although the caller was told the grab
    // failed. No reply is awaited here, so the flush is what sends the request.
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    return false;
  }
  return true;
}

// The server ignores an ungrab from a client that holds no grab, so this may be called without a
// successful Grab before it.
void X11WindowSystem::Ungrab() {
  xcb_connection_t* c = Connection();
  if (!c) return;
  xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
  xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
  xcb_flush(c);
}

void X11WindowSystem::KeepAbove(QWindow* window) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return;
  // A window manager reads a state change of a mapped window only from a
  // message (_NET_WM_STATE_ABOVE); without one nothing happens.
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE"), above = Atom(c, "_NET_WM_STATE_ABOVE");
  if (state == XCB_NONE || above == XCB_NONE) return;
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  // Selects the 32-bit view of the message data, matching the data32 fields filled below.
  m.format = 32;
  m.window = static_cast<xcb_window_t>(window->winId());
  m.type = state;
  m.data.data32[0] = 1;  // add
  m.data.data32[1] = above;
  m.data.data32[3] = 1;  // from an application
  // Sent to every root, as the window's own screen is not looked up; m.window names the window
  // meant. The event mask directs the message to clients listening for substructure events on the
  // root, the window manager among them.
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
    xcb_send_event(c, 0, it.data->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
  xcb_flush(c);
}

std::optional<bool> X11WindowSystem::CapsLock() const {
  xcb_connection_t* c = Connection();
  if (!c) return std::nullopt;
  // Qt's xcb platform has the extension in use on its connection.
  xcb_generic_error_t* error = nullptr;
  Owned<xcb_xkb_get_state_reply_t> state{
      xcb_xkb_get_state_reply(c, xcb_xkb_get_state(c, XCB_XKB_ID_USE_CORE_KBD), &error)};
  std::free(error);
  // Empty rather than false, so that a failed query is not taken for Caps Lock being off.
  if (!state.reply) return std::nullopt;
  // Reads the locked modifiers, not those held down: the bit stays set after the key is released,
  // until the lock is turned off.
  return (state.reply->lockedMods & XCB_MOD_MASK_LOCK) != 0;
}

}  // namespace Windowing
