/* Taps and keys on a headless KWin through its fake-input protocol, as a
 * touch screen and a keyboard would give them, and one X11 request the
 * desktop tests need of the session's Xwayland.
 *   desktop_input tap X Y        a left click at X,Y of the output
 *   desktop_input keys TEXT      digits, and E for Enter, pressed in turn
 *   desktop_input x11-allow USER lets USER's clients on DISPLAY (run as the
 *                                display's own user)
 * WAYLAND_DISPLAY names the compositor; exits 1 with a message on failure. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include "fake-input-client-protocol.h"

enum { kBtnLeft = 0x110, kKeyEnter = 28 };

static struct org_kde_kwin_fake_input* fake_input;
static uint32_t fake_input_version;

static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
    fake_input_version = version < 4 ? version : 4;
    fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, fake_input_version);
  }
}
static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

/* The evdev code of a digit or of Enter; 0 for anything else. */
static uint32_t key_code(char c) {
  if (c == 'E') return kKeyEnter;
  if (c == '0') return 11;
  if (c >= '1' && c <= '9') return (uint32_t)(2 + c - '1');
  return 0;
}

static int allow_x11_user(const char* user) {
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) {
    fprintf(stderr, "desktop_input: no X display\n");
    return 1;
  }
  char address[64];
  const int length = snprintf(address, sizeof address, "localuser%c%s", 0, user);
  xcb_generic_error_t* error =
      xcb_request_check(c, xcb_change_hosts_checked(c, XCB_HOST_MODE_INSERT, XCB_FAMILY_SERVER_INTERPRETED,
                                                    (uint16_t)length, (const uint8_t*)address));
  xcb_disconnect(c);
  if (error) {
    fprintf(stderr, "desktop_input: the X server refused to let %s in\n", user);
    free(error);
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 3 && strcmp(argv[1], "x11-allow") == 0) return allow_x11_user(argv[2]);
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "desktop_input: no Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!fake_input || fake_input_version < 4) {
    fprintf(stderr, "desktop_input: the compositor offers no fake input (version 4)\n");
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(fake_input, "mox desktop tests", "taps and keys of the tests");
  int status = 0;
  if (argc == 4 && strcmp(argv[1], "tap") == 0) {
    org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int(atoi(argv[2])),
                                                    wl_fixed_from_int(atoi(argv[3])));
    wl_display_roundtrip(display);
    org_kde_kwin_fake_input_button(fake_input, kBtnLeft, WL_POINTER_BUTTON_STATE_PRESSED);
    wl_display_roundtrip(display);
    usleep(30000);
    org_kde_kwin_fake_input_button(fake_input, kBtnLeft, WL_POINTER_BUTTON_STATE_RELEASED);
  } else if (argc == 3 && strcmp(argv[1], "keys") == 0) {
    for (const char* c = argv[2]; *c; ++c) {
      const uint32_t code = key_code(*c);
      if (!code) continue;
      org_kde_kwin_fake_input_keyboard_key(fake_input, code, WL_KEYBOARD_KEY_STATE_PRESSED);
      wl_display_roundtrip(display);
      usleep(20000);
      org_kde_kwin_fake_input_keyboard_key(fake_input, code, WL_KEYBOARD_KEY_STATE_RELEASED);
      wl_display_roundtrip(display);
      usleep(20000);
    }
  } else {
    fprintf(stderr, "usage: desktop_input tap X Y | keys TEXT | x11-allow USER\n");
    status = 2;
  }
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return status;
}
