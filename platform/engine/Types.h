/*
 * Defines small structs that are copied freely, own nothing and start out as zero. Rect is built
 * from Vec2 and Size, and its edges are computed from them on demand. Comparison is exact, member
 * by member; Vec2 alone adds a comparison with a tolerance.
 */
#pragma once
// Plain value types of the engine layer: points, sizes, rectangles, colours
// and the text and resolution enumerations.
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    // Only declared here, because a struct is still incomplete inside its own body and cannot hold
    // a constant of its own type by value; the definition is in Types.cpp.
    static const Vec2 ZERO;

    Vec2 operator+(const Vec2& other) const { return Vec2(x + other.x, y + other.y); }
    Vec2 operator-(const Vec2& other) const { return Vec2(x - other.x, y - other.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float factor) const { return Vec2(x * factor, y * factor); }
    // The divisor is not checked: with IEEE floats zero yields infinity or NaN instead of stopping
    // the program, and the result travels on into later sums.
    Vec2 operator/(float divisor) const { return Vec2(x / divisor, y / divisor); }
    Vec2& operator+=(const Vec2& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    // Exact float comparison: 0.1f + 0.2f need not equal a literal 0.3f, and a NaN coordinate
    // makes a point unequal even to itself.
    bool operator==(const Vec2& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vec2& other) const { return !(*this == other); }
    // Equality within a tolerance, for values that went through a transform.
    bool fuzzyEquals(const Vec2& other, float tolerance) const;
};

using Point = Vec2;

// Nothing keeps the two lengths positive; a negative width is stored as given.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    static const Size ZERO;

    Size operator*(float factor) const { return Size(width * factor, height * factor); }
    Size operator/(float divisor) const { return Size(width / divisor, height / divisor); }
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }
};

// The origin is the corner with the smallest x and y as long as the size is not negative. With a
// negative width the maximum lies below the minimum, and containsPoint is then false for every
// point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    static const Rect ZERO;

    float getMinX() const { return origin.x; }
    // For Rect(10, 20, 100, 50) the middle is (60, 45) and the maximum corner (110, 70).
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& point) const;
    // Rectangles that merely share an edge or a corner count as intersecting.
    bool intersectsRect(const Rect& other) const;
    bool operator==(const Rect& other) const { return origin == other.origin && size == other.size; }
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr Color3B() = default;
    // Takes bytes: a wider value held in a variable is reduced modulo 256 on the way in, so 256
    // arrives as 0. Clamp before the call, as TintTo does.
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B GRAY;

    bool operator==(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Color3B& other) const { return !(*this == other); }
};

// Alpha starts at 0 like the other channels, so code that sets just r, g and b leaves it at 0.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}

    bool operator==(const Color4B& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
    bool operator!=(const Color4B& other) const { return !(*this == other); }
};

// Channels are floats and are not limited to any range here. There is no conversion to or from the
// byte colours; a caller has to scale the values itself.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    bool operator==(const Color4F& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
    bool operator!=(const Color4F& other) const { return !(*this == other); }
};

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

enum class ResolutionPolicy { NO_BORDER, EXACT_FIT, SHOW_ALL };

}  // namespace eng
