#pragma once

namespace lotrix::test {

// Whether this build runs under the address sanitizer, whose shadow memory
// and slower code outweigh any bound of memory or time a test measures.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

} // namespace lotrix::test
