#include "engine/Label.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <unordered_map>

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

// The full path of a font file. A name the search paths gave no path for
// gives none again until the file utilities could find it, so the labels of
// a screen naming a missing font look it up once; `missedBefore` says the
// miss was known, and so said already.
std::string fontPathOf(const std::string& fontFile, bool& missedBefore) {
    struct Miss {
        std::string fontFile;
        unsigned long long generation = 0;
        bool known = false;
    };
    thread_local Miss last;
    FileUtils* files = FileUtils::getInstance();
    // Read before the look-up: a file written meanwhile moves it on.
    const unsigned long long generation = files->missesGeneration();
    missedBefore = last.known && last.generation == generation && last.fontFile == fontFile;
    if (missedBefore) return "";
    std::string path = files->fullPathForFilename(fontFile);
    // Without search paths, or for a full path, the file utilities probe every time.
    const bool remembered = path.empty() && !fontFile.empty() && fontFile[0] != '/' && !files->getSearchPaths().empty();
    if (remembered) {
        last.fontFile = fontFile;
        last.generation = generation;
    }
    last.known = remembered;
    return path;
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
    bool missedBefore = false;
    _fontFullPath = fontPathOf(fontFile, missedBefore);
    if (_fontFullPath.empty() && !missedBefore) reportMissingFont(fontFile);
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    note(Property::Text);
    _text = text;
    layout();
}

void Label::setDimensions(float width, float height) {
    note(Property::Dimensions);
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    note(Property::HorizontalAlignment);
    _hAlignment = alignment;
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    note(Property::VerticalAlignment);
    _vAlignment = alignment;
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    note(Property::LineBreakWithoutSpace);
    _breakWithoutSpace = breakWithoutSpace;
    layout();
}

void Label::enableOutline(const Color4B& color, int width) {
    note(Property::Outline);
    _outlineColor = color;
    _outlineSize = std::max(0, width);
    layout();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    note(Property::Shadow);
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlur = blurRadius;
}

void Label::setAdditionalKerning(float kerning) {
    note(Property::Kerning);
    _kerning = kerning;
    layout();
}

void Label::setTextColor(const Color4B& color) {
    note(Property::TextColor);
    _textColor = color;
}

void Label::setColor(const Color3B& color) {
    note(Property::Color);
    Node::setColor(color);
}

void Label::setOpacity(uint8_t opacity) {
    note(Property::Opacity);
    Node::setOpacity(opacity);
}

void Label::setScale(float scale) {
    note(Property::Scale);
    Node::setScaleX(scale);
    Node::setScaleY(scale);
}

void Label::setScaleX(float scaleX) {
    note(Property::Scale);
    Node::setScaleX(scaleX);
}

void Label::setScaleY(float scaleY) {
    note(Property::Scale);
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

struct Label::Measurement {
    // What the lines and size follow from.
    std::string text;
    uint32_t fontSize;
    uint32_t kerning;
    int outline;
    uint32_t width;
    uint32_t height;
    bool breakWithoutSpace;
    std::vector<std::string> lines;
    Size size;
};

namespace {
uint32_t bitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
}  // namespace

// Measurements by their inputs, compared bit for bit, so a hit is what the
// label would work out itself. A label keeps its own; the cache lets go of
// all it holds when it has grown to its bound.
class Label::MeasurementCache {
public:
    static MeasurementCache& get() {
        thread_local MeasurementCache cache;
        return cache;
    }
    // `wanted` holds the inputs but the text.
    std::shared_ptr<const Measurement> find(uint64_t key, const std::string& text, const Measurement& wanted) const {
        auto range = _kept.equal_range(key);
        for (auto it = range.first; it != range.second; ++it) {
            const Measurement& kept = *it->second;
            if (kept.fontSize == wanted.fontSize && kept.kerning == wanted.kerning && kept.outline == wanted.outline &&
                kept.width == wanted.width && kept.height == wanted.height &&
                kept.breakWithoutSpace == wanted.breakWithoutSpace && kept.text == text)
                return it->second;
        }
        return nullptr;
    }
    void keep(uint64_t key, std::shared_ptr<const Measurement> measurement) {
        if (_kept.size() >= kBound) _kept.clear();
        _kept.emplace(key, std::move(measurement));
    }

private:
    static constexpr size_t kBound = 2048;
    std::unordered_multimap<uint64_t, std::shared_ptr<const Measurement>> _kept;
};

namespace {
// By Label::Property.
const char* const kPropertyNames[] = {
    "text",
    "dimensions",
    "horizontal_alignment",
    "vertical_alignment",
    "line_break_without_space",
    "outline",
    "shadow",
    "kerning",
    "color",
    "text_color",
    "opacity",
    "scale",
};
}  // namespace

void Label::note(Property property) { _applied.push_back(static_cast<char>(property)); }

const std::vector<std::string>& Label::getAppliedProperties() const {
    // Named when asked: the record only grows, so the names made before stay right.
    while (_appliedNames.size() < _applied.size())
        _appliedNames.emplace_back(kPropertyNames[static_cast<unsigned char>(_applied[_appliedNames.size()])]);
    return _appliedNames;
}

const std::vector<std::string>& Label::getLines() const {
    static const std::vector<std::string> kNone;
    return _measured ? _measured->lines : kNone;
}

std::shared_ptr<const Label::Measurement> Label::measure() const {
    // The inputs are looked for first; the text is copied only into a new entry.
    Measurement probe{};
    probe.fontSize = bitsOf(_fontSize);
    probe.kerning = bitsOf(_kerning);
    probe.outline = _outlineSize;
    probe.width = bitsOf(_dimensions.width);
    probe.height = bitsOf(_dimensions.height);
    probe.breakWithoutSpace = _breakWithoutSpace;
    uint64_t key = std::hash<std::string>{}(_text);
    for (uint64_t part : {uint64_t(probe.fontSize), uint64_t(probe.kerning), uint64_t(uint32_t(probe.outline)),
                          uint64_t(probe.width), uint64_t(probe.height), uint64_t(probe.breakWithoutSpace)})
        key = (key ^ part) * 0x100000001b3ULL;
    MeasurementCache& cache = MeasurementCache::get();
    if (std::shared_ptr<const Measurement> kept = cache.find(key, _text, probe)) return kept;

    auto made = std::make_shared<Measurement>(std::move(probe));
    made->text = _text;
    std::vector<std::string>& lines = made->lines;
    const bool wraps = _dimensions.width > 0.0f;
    if (!_text.empty()) {
        if (!wraps && _text.find('\n') == std::string::npos) {
            lines.push_back(_text);
        } else {
            for (const std::string& paragraph : splitOn(_text, '\n')) {
                if (wraps)
                    wrapParagraph(paragraph, lines);
                else
                    lines.push_back(paragraph);
            }
        }
    }
    float widest = 0.0f;
    for (const std::string& line : lines) widest = std::max(widest, lineWidth(line));
    const float height =
        lines.empty() ? 0.0f
                      : static_cast<float>(lines.size()) * 1.2f * _fontSize + 2.0f * static_cast<float>(_outlineSize);
    Size size(widest, height);
    if (wraps) size.width = _dimensions.width;
    if (_dimensions.height > 0.0f) size.height = _dimensions.height;
    made->size = size;
    cache.keep(key, made);
    return made;
}

void Label::layout() {
    _measured = measure();
    Node::setContentSize(_measured->size);
}

}  // namespace eng
