#pragma once
// The pool's choice of which 2 MB ranges of a kept buffer to give up before
// it is written whole, apart from the system calls, so that it can be tried
// on any address.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::pages {

inline constexpr std::size_t kHugePage = std::size_t(2) << 20;

// The buffer of `size` bytes at `start`, `present` holding one byte a page
// of `page` bytes (as mincore fills it): the addresses of the 2 MB ranges to
// give up, each mostly not made and lying whole inside the buffer at a
// 2 MB address, the only ranges a huge page can back.
std::vector<std::uintptr_t> rangesToGiveUp(std::uintptr_t start, std::size_t size,
                                           std::span<const unsigned char> present, std::size_t page);

} // namespace platform::pages
