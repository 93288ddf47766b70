#pragma once

#include <QString>

#include <concepts>
#include <type_traits>
#include <utility>
#include <variant>

// Why an image, or a frame of it, was not decoded.
struct DecodeError
{
    enum class Code {
        unreadable, // not the coder's format, or a header that cannot be read
        tooLarge, // past the decoder's own limits or the caller's
        empty, // a canvas or a loop with nothing in it
        decoderUnavailable, // the decoding library would not start
        damagedFrame, // a frame that cannot be decoded
    };

    Code code;
    QString message;
};

// A decoded value, or why there is none: std::expected<T, DecodeError> in all but name, with the
// part of its interface the decoders use. The fuzzer builds the decoders with clang 16, and
// libstdc++ 12 declares std::expected only for compilers that report C++20 concepts in full
// (__cpp_concepts >= 202002L), which clang 16 does not.
template <typename T>
class [[nodiscard]] DecodeResult
{
public:
    template <typename U = T>
    requires(std::constructible_from<T, U&&> && !std::same_as<std::remove_cvref_t<U>, DecodeResult>)
        DecodeResult(U&& value) // NOLINT(bugprone-forwarding-reference-overload): the clause keeps copies out
        : m_result(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    DecodeResult(DecodeError error)
        : m_result(std::in_place_index<1>, std::move(error))
    {
    }

    bool has_value() const { return m_result.index() == 0; }
    explicit operator bool() const { return has_value(); }
    T& operator*() { return std::get<0>(m_result); }
    const T& operator*() const { return std::get<0>(m_result); }
    T* operator->() { return &std::get<0>(m_result); }
    const T* operator->() const { return &std::get<0>(m_result); }
    const DecodeError& error() const { return std::get<1>(m_result); }

private:
    std::variant<T, DecodeError> m_result;
};
