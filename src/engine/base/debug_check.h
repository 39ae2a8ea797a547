#pragma once
// Checks of the invariants a bug would break (every card of the deck in exactly one place, a deal's
// scores adding up to its contract's total), on in the debug build and compiled away elsewhere.
//
//   TRIX_DCHECK(sum == contract_total(bid), "contract %d: the deal adds up to %d", bid, sum);
//
// With TRIX_DEBUG_CHECKS set (the Debug build, which runs the sanitizers and the tests) a false
// condition logs an error line naming the condition, the place and the formatted message, then
// aborts. Otherwise neither the condition nor the message is evaluated, and no code is emitted.
// Unlike the game's handling of bad input, these are for states no input can produce.

namespace engine::detail {
[[noreturn]] void debugCheckFailed(const char* condition, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
}

#if defined(TRIX_DEBUG_CHECKS) && TRIX_DEBUG_CHECKS
#define TRIX_DEBUG_CHECKS_ON 1
#define TRIX_DCHECK(condition, ...)                                                                        \
    do {                                                                                                   \
        if (!(condition)) ::engine::detail::debugCheckFailed(#condition, __FILE__, __LINE__, __VA_ARGS__); \
    } while (0)
#else
#define TRIX_DEBUG_CHECKS_ON 0
// Still compiled, so a check cannot rot in the release build, but never run.
#define TRIX_DCHECK(condition, ...)                                                              \
    do {                                                                                         \
        if constexpr (false) {                                                                   \
            if (!(condition))                                                                    \
                ::engine::detail::debugCheckFailed(#condition, __FILE__, __LINE__, __VA_ARGS__); \
        }                                                                                        \
    } while (0)
#endif
