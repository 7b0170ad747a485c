/*
 * Keeps each popped-up menu's name in popups instead of showing it.
 */
#include "support/fake_services.h"

#include "platform/menu.h"

void FakeServices::popupMenu(platform::MenuItem& menu) { popups.push_back(menu.Name()); }
