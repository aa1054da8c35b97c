#include "vcl/WaylandKeyboardLocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace {
// A seat and keyboard of our own on Qt's connection, on a queue of our own,
// so Qt's dispatch never sees their events and ours never sees Qt's. They
// live as long as the connection they were made on.
struct Locks {
  wl_display* display = nullptr;
  wl_event_queue* queue = nullptr;
  wl_registry* registry = nullptr;
  wl_seat* seat = nullptr;
  wl_keyboard* keyboard = nullptr;
  xkb_context* context = nullptr;
  xkb_mod_index_t capsIndex = XKB_MOD_INVALID;
  std::optional<bool> capsLock;
};

Locks locks;

void OnKeymap(void*, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
  // The keymap says which modifier bit is Caps Lock's.
  locks.capsIndex = XKB_MOD_INVALID;
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && locks.context) {
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text != MAP_FAILED) {
      if (xkb_keymap* keymap = xkb_keymap_new_from_buffer(locks.context, static_cast<const char*>(text), size - 1,
                                                          XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS)) {
        locks.capsIndex = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CAPS);
        xkb_keymap_unref(keymap);
      }
      munmap(text, size);
    }
  }
  close(fd);
}

void OnModifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t locked, uint32_t) {
  if (locks.capsIndex != XKB_MOD_INVALID && locks.capsIndex < 32) locks.capsLock = (locked >> locks.capsIndex) & 1;
}

void OnEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void OnLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void OnKey(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

const wl_keyboard_listener keyboardListener = {OnKeymap, OnEnter, OnLeave, OnKey, OnModifiers, OnRepeatInfo};

void OnCapabilities(void*, wl_seat* seat, uint32_t capabilities) {
  const bool hasKeyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
  if (hasKeyboard && !locks.keyboard) {
    locks.keyboard = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(locks.keyboard, &keyboardListener, nullptr);
  } else if (!hasKeyboard && locks.keyboard) {
    wl_keyboard_destroy(locks.keyboard);
    locks.keyboard = nullptr;
    locks.capsLock.reset();
  }
}

void OnSeatName(void*, wl_seat*, const char*) {}

const wl_seat_listener seatListener = {OnCapabilities, OnSeatName};

void OnGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  // The first seat is the one Qt types with.
  if (locks.seat || std::string_view(interface) != wl_seat_interface.name) return;
  locks.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  wl_seat_add_listener(locks.seat, &seatListener, nullptr);
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {OnGlobal, OnGlobalRemove};

wl_display* QtDisplay() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("wayland")) return nullptr;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

void Connect(wl_display* display) {
  locks = Locks{};  // what a previous connection left is gone with it
  locks.display = display;
  locks.context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  locks.queue = wl_display_create_queue(display);
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), locks.queue);
  locks.registry = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  wl_registry_add_listener(locks.registry, &registryListener, nullptr);
  // The registry names the seat, the seat its keyboard, the keyboard then
  // tells the keymap and, where a window of ours has the focus, the locks.
  for (int i = 0; i < 3; ++i) wl_display_roundtrip_queue(display, locks.queue);
}
}  // namespace

std::optional<bool> WaylandCapsLock() {
  wl_display* display = QtDisplay();
  if (!display) return std::nullopt;
  if (display != locks.display)
    Connect(display);
  else
    wl_display_roundtrip_queue(display, locks.queue);  // what the compositor has sent since
  return locks.capsLock;
}
