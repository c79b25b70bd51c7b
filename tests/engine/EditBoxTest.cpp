/*
 * Plays a user at an edit box through the test keyboard and checks the notices its delegate
 * receives, the text it shows and the look it keeps. The delegate writes each notice into a list
 * in order of arrival, together with the box's text at that moment. Typing and return work only
 * between beginEditing and the end of editing, whereas setText works at any time and notifies
 * nobody.
 */
#include "engine/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scale9Sprite.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

struct Notes : public EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox* box) override { heard.push_back("began " + box->getText()); }
    void editBoxEditingDidEnd(EditBox* box) override { heard.push_back("ended " + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard.push_back("changed " + text); }
    // The suffix records whether the box was still being edited when the notice came, which fixes
    // return as arriving before the end of editing.
    void editBoxReturn(EditBox* box) override {
        heard.push_back("return " + box->getText() + (box->isEditing() ? " while editing" : ""));
    }
    std::vector<std::string> heard;
};

class EditBoxTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Needed before makeBox, which loads its background picture by bare file name.
        useSearchPaths({kPictures});
    }
    EditBox* makeBox() {
        EditBox* box = EditBox::create(Size(300, 60), Scale9Sprite::create("rgba_37x21.png"));
        box->setDelegate(&notes);
        return box;
    }
    // The box is given this object's address, so it is a fixture member and lives as long as the
    // test.
    Notes notes;
};

TEST_F(EditBoxTest, TheTestKeyboardReportsBeginTypeReturnThenEnd) {
    EditBox* box = makeBox();
    EXPECT_FALSE(box->isEditing());
    box->beginEditing();
    box->beginEditing();  // already editing: no second notice
    EXPECT_TRUE(box->typeText("ann@example.com"));
    EXPECT_TRUE(box->pressReturn());
    // Return closes the editing by itself; no separate call is made.
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(notes.heard, (std::vector<std::string>{"began ", "changed ann@example.com",
                                                     "return ann@example.com while editing", "ended ann@example.com"}));

    // From code: no notice, and no length limit.
    notes.heard.clear();
    const std::string longText(5000, 'x');
    box->setText(longText);
    EXPECT_EQ(box->getText(), longText);
    EXPECT_TRUE(notes.heard.empty());

    // Without editing there is no keyboard to type on.
    EXPECT_FALSE(box->typeText("bob"));
    EXPECT_FALSE(box->pressReturn());
    EXPECT_EQ(box->getText(), longText);
    EXPECT_TRUE(notes.heard.empty());
    EXPECT_TRUE(logs->contains("typing needs the box to be edited first"));
}

TEST_F(EditBoxTest, ShowsThePlaceholderWhenEmptyAndMasksAPassword) {
    EditBox* box = makeBox();
    box->setPlaceHolder(" PASSWORD");
    EXPECT_EQ(box->getShownText(), " PASSWORD");
    EXPECT_TRUE(box->isShowingPlaceholder());
    // Six characters in seven bytes, as the accented letter takes two in UTF-8. Masking by bytes
    // would show seven marks.
    box->setText("s3cr\xc3\xa9t");
    EXPECT_EQ(box->getShownText(), "s3cr\xc3\xa9t");
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(box->getShownText(), "******");  // one mark a character
    // Leaving password mode brings the text back, so the mask changes only what is shown, not what
    // is stored.
    box->setInputFlag(EditBox::InputFlag::SENSITIVE);
    EXPECT_EQ(box->getShownText(), "s3cr\xc3\xa9t");
}

TEST_F(EditBoxTest, KeepsItsLookAndSizesItsBackground) {
    EditBox* box = makeBox();
    box->setFont("Helvetica-Bold.otf", 42);
    box->setFontColor(Color3B::BLACK);
    box->setPlaceholderFont("Helvetica-Bold.otf", 42);
    box->setPlaceholderFontColor(Color3B::GRAY);
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(EditBox::ReturnType::DONE);
    EXPECT_EQ(box->getFontFile(), "Helvetica-Bold.otf");
    EXPECT_EQ(box->getFontSize(), 42);
    // Colours given without alpha are kept as fully opaque.
    EXPECT_EQ(box->getFontColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(box->getPlaceholderFontColor(), Color4B(166, 166, 166, 255));
    EXPECT_EQ(box->getInputMode(), EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(box->getReturnType(), EditBox::ReturnType::DONE);

    EXPECT_EQ(box->getContentSize(), Size(300, 60));
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_NE(box->getBackground(), nullptr);
    EXPECT_EQ(box->getBackground()->getParent(), box);
    // The background is a child of the box, so its rectangle is in the box's own coordinates:
    // starting at (0, 0) with the full 300x60, it covers the box exactly, whatever the picture's
    // own size.
    EXPECT_EQ(box->getBackground()->getBoundingBox(), Rect(0, 0, 300, 60));

    // Creation without a background gives null instead of an invisible box, so callers that may
    // pass null must check the result.
    EXPECT_EQ(EditBox::create(Size(300, 60), nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("EditBox: an edit box needs a background"));
}

}  // namespace
