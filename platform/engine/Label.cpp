#include "engine/Label.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

namespace {
// The text split into its UTF-8 code points.
std::vector<std::string> codePoints(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t j = i + 1;
        while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

size_t codePointCount(const std::string& text) {
    size_t n = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Room for float noise when a line fills the width exactly.
constexpr float kFitTolerance = 1e-3f;

// Every label of a screen names the same font: a missing one is said once,
// until the search paths change (it may be found, or missed anew, then).
void reportMissingFont(const std::string& fontFile) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    static unsigned long long generation = 0;
    const unsigned long long current = FileUtils::getInstance()->lookupGeneration();
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (current != generation) {
            reported.clear();
            generation = current;
        }
        if (!reported.insert(fontFile).second) return;
    }
    log("Label: font file %s not found", fontFile.c_str());
}
}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return eng::create<Label>(&Label::initWithTTF, text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                        TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _text = text;
    _fontFile = fontFile;
    _fontSize = fontSize;
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    _fontFullPath = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (_fontFullPath.empty()) reportMissingFont(fontFile);
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    _applied.push_back("text");
    _text = text;
    layout();
}

void Label::setDimensions(float width, float height) {
    _applied.push_back("dimensions");
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    _applied.push_back("horizontal_alignment");
    _hAlignment = alignment;
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    _applied.push_back("vertical_alignment");
    _vAlignment = alignment;
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    _applied.push_back("line_break_without_space");
    _breakWithoutSpace = breakWithoutSpace;
    layout();
}

void Label::enableOutline(const Color4B& color, int width) {
    _applied.push_back("outline");
    _outlineColor = color;
    _outlineSize = std::max(0, width);
    layout();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    _applied.push_back("shadow");
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlur = blurRadius;
}

void Label::setAdditionalKerning(float kerning) {
    _applied.push_back("kerning");
    _kerning = kerning;
    layout();
}

void Label::setTextColor(const Color4B& color) {
    _applied.push_back("text_color");
    _textColor = color;
}

void Label::setColor(const Color3B& color) {
    _applied.push_back("color");
    Node::setColor(color);
}

void Label::setOpacity(uint8_t opacity) {
    _applied.push_back("opacity");
    Node::setOpacity(opacity);
}

void Label::setScale(float scale) {
    _applied.push_back("scale");
    Node::setScaleX(scale);
    Node::setScaleY(scale);
}

void Label::setScaleX(float scaleX) {
    _applied.push_back("scale");
    Node::setScaleX(scaleX);
}

void Label::setScaleY(float scaleY) {
    _applied.push_back("scale");
    Node::setScaleY(scaleY);
}

float Label::lineWidth(const std::string& line) const {
    const size_t n = codePointCount(line);
    if (n == 0) return 0.0f;
    return static_cast<float>(n) * 0.6f * _fontSize + static_cast<float>(n - 1) * _kerning +
           2.0f * static_cast<float>(_outlineSize);
}

bool Label::fits(const std::string& line) const { return lineWidth(line) <= _dimensions.width + kFitTolerance; }

void Label::placeWord(const std::string& word, std::string& line, std::vector<std::string>& out) const {
    if (!_breakWithoutSpace || fits(word)) {
        line = word;
        return;
    }
    // Too wide for a line of its own: cut it into the longest pieces that fit,
    // at least one code point each.
    const std::vector<std::string> points = codePoints(word);
    std::string piece;
    for (const std::string& point : points) {
        if (!piece.empty() && !fits(piece + point)) {
            out.push_back(piece);
            piece.clear();
        }
        piece += point;
    }
    line = piece;
}

void Label::wrapParagraph(const std::string& paragraph, std::vector<std::string>& out) const {
    const std::vector<std::string> words = splitOn(paragraph, ' ');
    std::string line;
    bool started = false;
    for (const std::string& word : words) {
        if (!started) {
            placeWord(word, line, out);
            started = true;
            continue;
        }
        const std::string candidate = line + " " + word;
        if (fits(candidate)) {
            line = candidate;
            continue;
        }
        // The space at a break is dropped.
        if (!line.empty()) out.push_back(line);
        placeWord(word, line, out);
    }
    out.push_back(line);
}

void Label::layout() {
    _lines.clear();
    const bool wraps = _dimensions.width > 0.0f;
    if (!_text.empty()) {
        for (const std::string& paragraph : splitOn(_text, '\n')) {
            if (wraps)
                wrapParagraph(paragraph, _lines);
            else
                _lines.push_back(paragraph);
        }
    }
    float widest = 0.0f;
    for (const std::string& line : _lines) widest = std::max(widest, lineWidth(line));
    const float height =
        _lines.empty() ? 0.0f
                       : static_cast<float>(_lines.size()) * 1.2f * _fontSize + 2.0f * static_cast<float>(_outlineSize);
    Size size(widest, height);
    if (wraps) size.width = _dimensions.width;
    if (_dimensions.height > 0.0f) size.height = _dimensions.height;
    Node::setContentSize(size);
}

}  // namespace eng
