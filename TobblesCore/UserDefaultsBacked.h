/*
 * Reads and writes one setting by key through a PreferenceStore, which must be set before get or
 * set is called. get answers the default whenever nothing is stored or the stored value has
 * another type. An optional setting is checked and stored as its inner type, and an empty one
 * removes the key.
 */
#pragma once

#include "core/PreferenceStore.h"

#include <optional>
#include <type_traits>

// Lets get and set choose at compile time whether to unwrap a std::optional setting type to its
// value_type.
template <typename T>
struct IsOptional : std::false_type
{
};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type
{
};

// A typed setting: the value stored under the key when it has the setting's type, else the default.
template <typename Value>
struct UserDefaultsBacked
{
    QString key;
    Value defaultValue;
    PreferenceStore* storage;

    Value get() const
    {
        const std::optional<PreferenceValue> stored = storage->value(key);
        if constexpr (IsOptional<Value>::value) {
            using Wrapped = typename Value::value_type;
            if (stored && std::holds_alternative<Wrapped>(*stored))
                return std::get<Wrapped>(*stored);
        } else {
            if (stored && std::holds_alternative<Value>(*stored))
                return std::get<Value>(*stored);
        }
        return defaultValue;
    }

    void set(const Value& value) const
    {
        if constexpr (IsOptional<Value>::value) {
            // Removing the key rather than storing anything means a later get answers
            // defaultValue.
            if (!value) {
                storage->removeValue(key);
                return;
            }
            storage->setValue(key, *value);
        } else {
            storage->setValue(key, value);
        }
    }
};
