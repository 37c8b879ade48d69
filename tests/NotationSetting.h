#pragma once

// The notation a test lays out and writes in, changed one field at a time:
// each change replaces the scope the setting holds, from the notation in force
// when the setting was made. The scope ends with the setting.

#include <cstdint>
#include <optional>

#include "Common/ObjectModel/MNotation.h"

class NotationSetting
{
public:
    NotationSetting() : m_notation(currentNotation()) {}
    NotationSetting(int32_t MNotation::*field, int32_t value) : NotationSetting() { set(field, value); }
    explicit NotationSetting(double lineThickness) : NotationSetting() { setLineThickness(lineThickness); }

    void set(int32_t MNotation::*field, int32_t value)
    {
        m_notation.*field = value;
        apply();
    }
    void setLineThickness(double factor)
    {
        m_notation.lineThickness = factor;
        apply();
    }

private:
    void apply()
    {
        m_scope.reset();
        m_scope.emplace(m_notation);
    }

    MNotation m_notation;
    std::optional<MNotationScope> m_scope;
};
