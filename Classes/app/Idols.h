// The idols as every screen, table and store key numbers them: idols 1 … 5,
// and 100 for the five of them as a group. On a stage the group's members
// stand at positions 1 … 5, idol n at position n; a single idol stands at 1.
#pragma once

#include <array>
#include <cstddef>

namespace glintvale::idols {

inline constexpr int kCount = 5;
inline constexpr int kGroup = 100;
// The five, in order; every entry in list order: the five, then the group.
inline constexpr std::array<int, kCount> kSolos{1, 2, 3, 4, 5};
inline constexpr std::array<int, kCount + 1> kEntries{1, 2, 3, 4, 5, kGroup};

constexpr bool isSolo(int idol) {
    return idol >= 1 && idol <= kCount;
}
constexpr bool isEntry(int idol) {
    return isSolo(idol) || idol == kGroup;
}

// One T for each stage position, indexed by the position 1 … 5.
template <class T>
class PerPosition {
public:
    constexpr PerPosition() = default;
    constexpr PerPosition(std::array<T, kCount> items) : items_(items) {}  // NOLINT: table literal

    constexpr T& operator[](int position) { return items_.at(index(position)); }
    constexpr const T& operator[](int position) const { return items_.at(index(position)); }
    constexpr bool operator==(const PerPosition&) const = default;
    void fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static constexpr std::size_t index(int position) {
        return static_cast<std::size_t>(position - 1);
    }
    std::array<T, kCount> items_{};
};

}  // namespace glintvale::idols
