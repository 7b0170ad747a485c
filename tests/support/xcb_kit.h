#pragma once
// What the tests that talk to the X server themselves share: replies freed
// when done with, and atoms by name.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

// A reply of xcb's, freed with it.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> owned(T* reply)
{
    return {reply, std::free};
}

inline xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    const auto r = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}
