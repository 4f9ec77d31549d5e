/*
 * Types into input fields through the same events the app gets: taps for focus, key presses, text
 * and composed text. Each event needs a frame to be handled, which the Type and Press helpers run,
 * and text goes to whichever field has the focus, so a test calls Focus first. The fields' events
 * are gathered in values and ends, which show what was reported as well as what the text became.
 * Caret positions are byte offsets in UTF-8, while editing and limits work by whole characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "engine/controls/clipboard.h"
#include "engine/controls/input.h"
#include "engine/controls/input_field.h"
#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"

namespace {

using engine::InputField;
using engine::Key;
using engine::Node;

class Fields : public uitest::Ui {
 protected:
  void SetUp() override {
    Ui::SetUp();
    field = &MakeField({0, 0});
    Frame();
  }
  // Each field made here reports into the same two lists, so a test with several fields can't tell
  // them apart there.
  InputField& MakeField(engine::Vec2 at) {
    Node& node = Box(Canvas(), "field", {400, 80}, at);
    Node& labelNode = node.AddChild("text");
    labelNode.rect().Stretch();
    auto& f = node.Add<InputField>();
    f.SetTextComponent(&labelNode.Add<engine::Text>());
    f.onValueChanged.Add([this](const std::string& t) { values.push_back(t); });
    f.onEndEdit.Add([this](const std::string& t) { ends.push_back(t); });
    return f;
  }
  void Focus() {
    Tap({0, 0});
    // A failed ASSERT returns only from this helper; the test that called it goes on.
    ASSERT_TRUE(field->IsFocused());
  }
  static void Type(const std::string& text) {
    engine::input::Text(text);
    Frame();
  }
  static void Press(Key key) {
    engine::input::KeyPress(key);
    Frame();
  }
  std::string Shown() const { return field->TextComponent()->GetText(); }

  InputField* field = nullptr;
  std::vector<std::string> values, ends;
};

TEST_F(Fields, TypingEditsByCharacterAtTheCaret) {
  Focus();
  Type("あいう");
  Press(Key::Left);
  // Left has stepped over the last character, so this takes away all three bytes of the middle
  // one.
  Press(Key::Backspace);
  EXPECT_EQ(field->GetText(), "あう");
  EXPECT_EQ(field->CaretPosition(), 3u);  // bytes: after "あ"
  Type("x");
  Press(Key::Home);
  Press(Key::Delete);
  Press(Key::End);
  Type("!");
  EXPECT_EQ(field->GetText(), "xう!");
  EXPECT_EQ(Shown(), "xう!");
  // One entry for each change of text; Left, Home and End add none.
  EXPECT_EQ(values, (std::vector<std::string>{"あいう", "あう", "あxう", "xう", "xう!"}));
  Press(Key::Left);
  Press(Key::Left);
  Press(Key::Left);
  Press(Key::Left);  // stops at the start
  Press(Key::Backspace);
  EXPECT_EQ(values.size(), 5u);  // nothing changed, nothing reported
}

TEST_F(Fields, TheLimitCountsCharactersAndAppliesToEveryWayIn) {
  field->SetCharacterLimit(5);
  Focus();
  // Six characters, 18 bytes: the first five are kept and the rest cut, instead of the whole input
  // being refused.
  Type("あいうえおか");
  EXPECT_EQ(field->GetText(), "あいうえお");
  engine::clipboard::SetText("more");
  Press(Key::Paste);
  EXPECT_EQ(field->GetText(), "あいうえお");
  // A selection makes room for what replaces it.
  Press(Key::SelectAll);
  // All five characters are selected, so the limit is counted after they are gone and five of the
  // seven typed fit.
  Type("abcdefg");
  EXPECT_EQ(field->GetText(), "abcde");
  field->SetText("0123456789");
  EXPECT_EQ(field->GetText(), "01234");
}

struct TypeCase {
  const char* name;
  InputField::ContentType type;
  std::vector<std::string> typed;  // one input event each, caret at the end
  std::string text, shown;
};

TEST_F(Fields, ContentTypesKeepWhatTheyAccept) {
  using Type = InputField::ContentType;
  // In the integer case "-12a3" leaves -123, a second minus at the end is refused and "4.5" adds
  // 45. In the decimal case the second point and the late minus are refused. The password shows
  // one star for each of its 4 + 3 characters, not for each byte.
  std::vector<TypeCase> cases{
      {"integer", Type::IntegerNumber, {"-12a3", "-", "4.5"}, "-12345", "-12345"},
      {"decimal", Type::DecimalNumber, {"-.5", ".", "x2", "-1"}, "-.521", "-.521"},
      {"password", Type::Password, {"pass", "ワード"}, "passワード", "*******"},
      {"standard drops control characters",
       Type::Standard,
       {"a\x01"
        "b",
        "\n", "c"},
       "abc",
       "abc"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputField& f = MakeField({0, 300});
    f.SetContentType(c.type);
    Frame();
    Tap({0, 300});
    for (auto& typed : c.typed) {
      // Type names the content type in this test and hides the fixture's helper, so the event is
      // sent and the frame run by hand.
      engine::input::Text(typed);
      Frame();
    }
    EXPECT_EQ(f.GetText(), c.text);
    EXPECT_EQ(f.TextComponent()->GetText(), c.shown);
    // Destroyed at once, because the next case puts its field on the same spot and must get the
    // tap.
    Node::DestroyImmediate(f.node());
  }
  // Set text is held to the same rules, and a number is one line.
  field->SetContentType(Type::IntegerNumber);
  field->SetText("12ab34");
  EXPECT_EQ(field->GetText(), "1234");
  field->SetLineType(InputField::LineType::MultiLine);
  EXPECT_EQ(field->GetLineType(), InputField::LineType::SingleLine);
}

TEST_F(Fields, APasswordIsNeverCopied) {
  field->SetContentType(InputField::ContentType::Password);
  // A known text on the clipboard shows that neither Copy nor Cut has written to it.
  engine::clipboard::SetText("before");
  Focus();
  Type("hunter2");
  Press(Key::SelectAll);
  Press(Key::Copy);
  EXPECT_EQ(engine::clipboard::Text(), "before");
  Press(Key::Cut);
  EXPECT_EQ(engine::clipboard::Text(), "before");
  // Cut still removes the selection, though it copies nothing.
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(Fields, OneLineEndsOnEnterAndSeveralTakeNewLines) {
  Focus();
  engine::clipboard::SetText("a\r\nb\tc");
  Press(Key::Paste);
  // One line drops the carriage return, the new line and the tab alike.
  EXPECT_EQ(field->GetText(), "abc");
  Press(Key::Enter);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(engine::input::Focus(), nullptr);
  EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));

  // Enter ended the editing, so the text and line type are changed while the field is idle and
  // Focus is needed again.
  field->SetText("");
  field->SetLineType(InputField::LineType::MultiLine);
  Focus();
  Press(Key::Paste);
  Press(Key::Enter);
  Type("d");
  // With several lines "\r\n" becomes a single "\n", the tab stays and Enter adds a line instead
  // of ending the edit.
  EXPECT_EQ(field->GetText(), "a\nb\tc\nd");
  Press(Key::Home);  // the start of the last line
  Type(">");
  EXPECT_EQ(field->GetText().substr(field->GetText().rfind('\n') + 1), ">d");
  EXPECT_TRUE(field->IsFocused());
}

// Moving between lines, placing the caret by a tap and sliding a long line follow the label's layout.
TEST_F(Fields, UpAndDownFollowTheLaidOutLines) {
  // A probe: if these letters have no width there is no layout to test. The field's own text
  // replaces them later.
  field->TextComponent()->SetText("MMMM");
  if (field->TextComponent()->PreferredWidth() <= 0)
    GTEST_SKIP() << "labels are not laid out in this program";
  field->SetLineType(InputField::LineType::MultiLine);
  field->SetText("ab\ncd");
  Focus();
  Press(Key::Up);
  // The caret starts at the end, byte 5. Up keeps its column and lands after "ab" at byte 2,
  // before the new line; Down goes back to 5.
  EXPECT_EQ(field->CaretPosition(), 2u);
  Press(Key::Down);
  EXPECT_EQ(field->CaretPosition(), 5u);
  Tap({-190, 15});  // a second tap places the caret: left of the first line
  EXPECT_EQ(field->CaretPosition(), 0u);
}

TEST_F(Fields, ALongLineSlidesToKeepTheCaretInView) {
  field->TextComponent()->SetText("MMMM");
  if (field->TextComponent()->PreferredWidth() <= 0)
    GTEST_SKIP() << "labels are not laid out in this program";
  field->TextComponent()->SetWrap(false);
  field->TextComponent()->SetAlignment(engine::Text::HAlign::Left, engine::Text::VAlign::Middle);
  Focus();
  Type(std::string(60, 'M'));
  engine::Text& label = *field->TextComponent();
  // The caret is measured within the label, so the label's own position is added to get its place
  // in the field.
  float caretX = label.CaretPosition(field->CaretPosition()).x + label.rect().LocalPosition().x;
  EXPECT_LE(caretX, 200.5f);  // within the field, whose right edge is at 200
  // The whole label is shifted left to bring the caret into view; going Home must take the shift
  // back to 0.
  EXPECT_LT(label.rect().AnchoredPosition().x, 0);
  Press(Key::Home);
  EXPECT_EQ(label.rect().AnchoredPosition().x, 0);
  Press(Key::Enter);
  EXPECT_EQ(label.rect().AnchoredPosition().x, 0);
}

TEST_F(Fields, ComposedTextShowsInlineAndCountsOnlyOnceCommitted) {
  Focus();
  Type("ab");
  Press(Key::Left);
  // Forgets the report for "ab", so that only what the composition causes is counted.
  values.clear();
  // 6 is the length in bytes of the two composed characters.
  engine::input::Editing("にほ", 6);
  Frame();
  EXPECT_EQ(Shown(), "aにほb");
  EXPECT_EQ(field->GetText(), "ab");
  EXPECT_TRUE(values.empty());
  // The composition is cleared before its result arrives as ordinary text; both are handled in one
  // frame and give a single report.
  engine::input::Editing("", 0);
  engine::input::Text("日本");
  Frame();
  EXPECT_EQ(field->GetText(), "a日本b");
  EXPECT_EQ(Shown(), "a日本b");
  EXPECT_EQ(values, (std::vector<std::string>{"a日本b"}));
}

TEST_F(Fields, FocusGoesOnATapAndEndsOnATapElsewhereEscapeOrDisabling) {
  Box(Canvas(), "elsewhere", {100, 100}, {0, -400});
  Frame();
  Focus();
  EXPECT_EQ(engine::input::Focus(), field);
  Type("hello");
  Tap({0, -400});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"hello"}));
  Type(" more");  // nobody has the focus
  EXPECT_EQ(field->GetText(), "hello");

  Focus();
  Type(" world");
  Press(Key::Escape);  // gives back the text as it was when the editing began
  EXPECT_EQ(field->GetText(), "hello");
  // Escape ends the edit like any other way out, so the restored text is reported too.
  EXPECT_EQ(ends.back(), "hello");

  Focus();
  field->node().SetActive(false);
  EXPECT_EQ(engine::input::Focus(), nullptr);
  // The tap elsewhere, Escape and the disabling have each ended one edit.
  EXPECT_EQ(ends.size(), 3u);
  field->node().SetActive(true);
  Frame();

  field->SetReadOnly(true);
  // A read-only field still takes the focus, so that its text can be selected and copied.
  Focus();
  Type("!");
  Press(Key::Backspace);
  EXPECT_EQ(field->GetText(), "hello");
  Press(Key::SelectAll);
  Press(Key::Copy);
  EXPECT_EQ(engine::clipboard::Text(), "hello");

  field->SetInteractable(false);
  // Goes elsewhere first, so that a focus kept from before can't be mistaken for one given by the
  // next tap.
  Tap({0, -400});
  Tap({0, 0});
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(Fields, TheCaretBlinksOnRealTimeAndShowsAgainOnEachChange) {
  engine::Time::SetTimeScale(0);  // a paused game still shows a live caret
  Focus();
  EXPECT_TRUE(field->CaretVisible());
  // 40 frames are about 0.67 seconds, which falls in the hidden half of the blink.
  Frame(40);  // more than half a blink
  EXPECT_FALSE(field->CaretVisible());
  Type("a");
  EXPECT_TRUE(field->CaretVisible());
  // Typing started the blink anew, so these 80 frames, about 1.33 seconds, are counted from there
  // and end in a shown half.
  Frame(80);
  EXPECT_TRUE(field->CaretVisible());  // a whole blink later
  EXPECT_NE(field->node().Find("caret"), nullptr);
  // The time scale is global and would stay at 0 for the tests that follow.
  engine::Time::SetTimeScale(1);
}

}  // namespace
