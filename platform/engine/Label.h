#pragma once
// A TTF text label. Nothing is drawn; the label keeps its properties, the
// order in which they were applied after creation, its wrapped lines and a
// content size from fixed metrics (s = point size, k = additional kerning,
// o = outline width or 0):
//   - a line of n code points is n * 0.6 * s + (n - 1) * k + 2o wide (0 when empty);
//   - L lines are L * 1.2 * s + 2o high; a shadow changes no size;
//   - without dimensions the size is (widest line, height), "" gives (0, 0);
//   - with dimensions (w, h) the text wraps greedily at spaces to fit w, a
//     word wider than w breaks between code points unless breaking without
//     spaces is off, and the size is (w, h), or (w, wrapped height) when h is 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {

class Label : public Node {
public:
    // A missing font file is logged, once per file until the search paths
    // change, and the label is still made.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    const std::string& getFontFile() const { return _fontFile; }
    // Through the search paths; "" when the file is missing.
    const std::string& getFontFullPath() const { return _fontFullPath; }
    bool isFontFileMissing() const { return _fontFullPath.empty(); }
    float getFontSize() const { return _fontSize; }

    // Height 0 means as tall as the wrapped text; width 0 means no wrapping.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }

    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);

    // Whether a word too wide for the dimensions may break between code
    // points (on by default); off, the word overflows.
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    bool isLineBreakWithoutSpace() const { return _breakWithoutSpace; }
    // The same switch seen from the other side: on, words never break.
    void setNoLineBreakInsideWords(bool noBreak) { setLineBreakWithoutSpace(!noBreak); }
    bool isNoLineBreakInsideWords() const { return !_breakWithoutSpace; }

    // A width of 0 or less removes the outline.
    void enableOutline(const Color4B& color, int width);
    const Color4B& getOutlineColor() const { return _outlineColor; }
    int getOutlineSize() const { return _outlineSize; }

    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), const Size& offset = Size(2.0f, -2.0f),
                      int blurRadius = 0);
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    int getShadowBlurRadius() const { return _shadowBlur; }

    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return _kerning; }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void setScale(float scale) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;

    // Names of the properties set since creation, in order: "text",
    // "dimensions", "horizontal_alignment", "vertical_alignment",
    // "line_break_without_space", "outline", "shadow", "kerning", "color",
    // "text_color", "opacity", "scale".
    const std::vector<std::string>& getAppliedProperties() const;
    const std::vector<std::string>& getLines() const;

    // The width of one line by the metrics above.
    float lineWidth(const std::string& line) const;

protected:
    friend struct Construction;
    Label() = default;

private:
    enum class Property : char {
        Text,
        Dimensions,
        HorizontalAlignment,
        VerticalAlignment,
        LineBreakWithoutSpace,
        Outline,
        Shadow,
        Kerning,
        Color,
        TextColor,
        Opacity,
        Scale,
    };
    void note(Property property);

    // The lines and size of a text in a font size, kerning, outline and
    // dimensions; labels showing the same share one.
    struct Measurement;
    class MeasurementCache;

    void layout();
    std::shared_ptr<const Measurement> measure() const;
    bool fits(const std::string& line) const;
    void wrapParagraph(const std::string& paragraph, std::vector<std::string>& out) const;
    void placeWord(const std::string& word, std::string& line, std::vector<std::string>& out) const;

    std::string _text;
    std::string _fontFile;
    std::string _fontFullPath;
    float _fontSize = 0.0f;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    bool _breakWithoutSpace = true;
    Color4B _outlineColor;
    int _outlineSize = 0;
    bool _shadowEnabled = false;
    Color4B _shadowColor;
    Size _shadowOffset;
    int _shadowBlur = 0;
    float _kerning = 0.0f;
    Color4B _textColor = Color4B(255, 255, 255, 255);
    // One character per property applied: a label's few fit without an allocation.
    std::string _applied;
    mutable std::vector<std::string> _appliedNames;
    std::shared_ptr<const Measurement> _measured;
};

}  // namespace eng
