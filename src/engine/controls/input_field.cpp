/*
 * Implements the editing of a text field, plus a small graphic that draws its caret or selection.
 * New text is filtered by Accept, by way of Assign for whole values and Insert for typed or pasted
 * ones, and Changed then refreshes the label before it raises onValueChanged. Caret and anchor are
 * byte offsets into text_, while the label may show masks and a composition, so DisplayIndex and
 * TextIndex translate between the two. Editing runs from ActivateInputField to Finish, and typed
 * text and keys are ignored outside it.
 */
#include "engine/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/clipboard.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/draw/graphic.h"
#include "engine/layout/layout_element.h"
#include "engine/text/text.h"

namespace engine {
namespace {

// The length of the UTF-8 sequence that starts at s[i], or 0 when the bytes there are not one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  std::size_t length;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // The narrower ranges for the second byte refuse overlong forms after 0xE0 and 0xF0, and code
    // points above U+10FFFF after 0xF4.
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off at the end of the input counts as invalid; this check also keeps the reads
  // below inside the view.
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text is kept valid, so stepping needs only the lead bytes.
std::size_t Next(const std::string& s, std::size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && IsContinuation(s[i])) ++i;
  return i;
}

std::size_t Prev(const std::string& s, std::size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && IsContinuation(s[i])) --i;
  return i;
}

// Caps an offset at the length, then moves it back to the start of the character it falls in. In a
// text of one 1-byte and one 2-byte character, 2 becomes 1, while 3 is the end and stays.
std::size_t Snap(const std::string& s, std::size_t i) {
  i = std::min(i, s.size());
  while (i > 0 && i < s.size() && IsContinuation(s[i])) --i;
  return i;
}

std::size_t Count(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// The byte offset of the n-th character.
std::size_t ByteOf(const std::string& s, std::size_t n) {
  std::size_t i = 0;
  while (n-- > 0 && i < s.size()) i = Next(s, i);
  return i;
}

// Whether the text can still become a number: a minus sign first, digits, and one point for decimals.
bool CouldBeNumber(std::string_view s, bool decimal) {
  // An empty text, a lone minus and a trailing point pass, because a number being typed goes
  // through those states.
  std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') continue;
    if (decimal && s[i] == '.' && !point) {
      point = true;
      continue;
    }
    return false;
  }
  return true;
}

// Draws the caret or the selection of its field, in the space of the field's label.
class InputCaret : public Graphic {
 public:
  explicit InputCaret(InputField& field) : field_(&field) {}
  bool Visible() const override {
    InputField* field = field_.get();
    return field && field->CaretVisible();
  }

 protected:
  void PopulateMesh(Mesh& mesh) override {
    if (InputField* field = field_.get()) field->BuildCaretMesh(mesh);
  }

 private:
  Ref<InputField> field_;
};

}  // namespace

void InputField::SetTextComponent(Text* text) {
  label_ = text;
  Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  // Numbers and passwords force a single line first, so that the Assign below filters the current
  // text by the new rules and drops its line breaks.
  if (type != ContentType::Standard) lineType_ = LineType::SingleLine;
  Assign(text_, false);
  Refresh();
}

void InputField::SetLineType(LineType type) {
  if (contentType_ != ContentType::Standard) type = LineType::SingleLine;
  lineType_ = type;
  Assign(text_, false);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  Assign(text_, false);
}

// Filters character by character: a refused one is skipped and the rest still tried, so "1a2"
// gives "12" in a number field. The head and tail are the text around the insertion and count
// towards both the limit and the number check.
std::string InputField::Accept(std::string_view head, std::string_view input, std::string_view tail) const {
  bool numeric = contentType_ == ContentType::IntegerNumber || contentType_ == ContentType::DecimalNumber;
  bool single = lineType_ == LineType::SingleLine;
  std::size_t count = Count(head) + Count(tail);
  std::string accepted;
  bool invalid = false;
  for (std::size_t i = 0; i < input.size();) {
    std::size_t length = SequenceLength(input, i);
    if (length == 0) {
      invalid = true;
      ++i;
      continue;
    }
    std::string_view piece = input.substr(i, length);
    i += length;
    if (length == 1) {
      char c = piece[0];
      // Line ends are made uniform: the CR of a CR LF pair is dropped and the LF handled on its
      // own turn, while a lone CR becomes LF. A single line then refuses both LF and tab.
      if (c == '\r') {
        if (i < input.size() && input[i] == '\n') continue;
        piece = "\n";
        c = '\n';
      }
      if (c == '\n' || c == '\t') {
        if (single) continue;
      } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
        continue;
      }
    }
    if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) break;
    if (numeric) {
      // The whole resulting text is tested, not the character alone, so a minus typed after a
      // digit or a second point is refused.
      std::string candidate(head);
      candidate += accepted;
      candidate += piece;
      candidate += tail;
      if (!CouldBeNumber(candidate, contentType_ == ContentType::DecimalNumber)) continue;
    }
    accepted += piece;
    ++count;
  }
  if (invalid)
    log::Once(LogLevel::Warning, "input-field-utf8", "Text that is not valid UTF-8 was left out of a field");
  return accepted;
}

void InputField::Assign(std::string_view text, bool notify) {
  std::string before = text_;
  text_ = Accept({}, text, {});
  caret_ = Snap(text_, caret_);
  anchor_ = Snap(text_, anchor_);
  Changed(before, notify);
}

bool InputField::Insert(std::string_view utf8) {
  if (readOnly_) return false;
  std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  std::string_view head = std::string_view(text_).substr(0, from), tail = std::string_view(text_).substr(to);
  std::string accepted = Accept(head, utf8, tail);
  if (accepted.empty()) return false;
  std::string before = text_;
  // The head and tail are views into text_, so the result is built in a separate string before
  // text_ is replaced.
  std::string now(head);
  now += accepted;
  now += tail;
  text_ = std::move(now);
  caret_ = anchor_ = from + accepted.size();
  Changed(before, true);
  return true;
}

void InputField::DeleteSelection() { Erase(std::min(caret_, anchor_), std::max(caret_, anchor_)); }

void InputField::Erase(std::size_t from, std::size_t to) {
  if (readOnly_ || from >= to) return;
  std::string before = text_;
  text_.erase(from, to - from);
  caret_ = anchor_ = from;
  Changed(before, true);
}

void InputField::Changed(const std::string& before, bool notify) {
  Refresh();
  if (notify && text_ != before) onValueChanged.Invoke(text_);
}

std::string InputField::DisplayText() const {
  auto shown = [&](std::string_view s) {
    return contentType_ == ContentType::Password ? std::string(Count(s), kMask) : std::string(s);
  };
  if (!focused_ || composition_.empty()) return shown(text_);
  std::string_view text(text_);
  return shown(text.substr(0, caret_)) + shown(composition_) + shown(text.substr(caret_));
}

// With the text "abcd", the caret at 2 and "xy" being composed, the label shows "abxycd": text
// offset 3 maps to 2 + 2 + 1 = 5. An offset equal to the caret maps to the start of the
// composition. For a password, lengths are counted in characters, as each shows as one mask byte.
std::size_t InputField::DisplayIndex(std::size_t textIndex) const {
  bool masked = contentType_ == ContentType::Password;
  auto length = [&](std::string_view s) { return masked ? Count(s) : s.size(); };
  std::string_view text(text_);
  textIndex = std::min(textIndex, text.size());
  if (!focused_ || composition_.empty() || textIndex <= caret_) return length(text.substr(0, textIndex));
  return length(text.substr(0, caret_)) + length(composition_) +
         length(text.substr(caret_, textIndex - caret_));
}

// The inverse of DisplayIndex: in the same example, label offset 5 gives 5 - 2 = 3, and offset 3,
// inside the composition, gives the caret at 2. Snap keeps the result on a character boundary.
std::size_t InputField::TextIndex(std::size_t displayIndex) const {
  bool masked = contentType_ == ContentType::Password;
  std::string_view text(text_);
  std::size_t composed = 0;
  if (focused_ && !composition_.empty()) {
    std::size_t before = masked ? Count(text.substr(0, caret_)) : caret_;
    composed = masked ? Count(composition_) : composition_.size();
    if (displayIndex > before && displayIndex < before + composed) return caret_;
    if (displayIndex >= before + composed) displayIndex -= composed;
  }
  return Snap(text_, masked ? ByteOf(text_, displayIndex) : displayIndex);
}

void InputField::Refresh() {
  if (!focused_) composition_.clear();
  // Restarting the blink shows the caret at once after an edit or a move.
  blinkStart_ = Time::Realtime();
  if (Text* label = label_.get()) label->SetText(DisplayText());
  if (Graphic* placeholder = placeholder_.get())
    placeholder->SetEnabled(text_.empty() && composition_.empty());
  if (Graphic* caret = caretGraphic_.get()) caret->SetVerticesDirty();
  KeepCaretInView();
}

void InputField::KeepCaretInView() {
  Text* label = label_.get();
  if (!label) return;
  RectTransform& r = label->rect();
  float slide = 0;
  if (focused_ && lineType_ == LineType::SingleLine) {
    Rect box = r.LocalRect();
    // In the label's own space, which slides with it; the box stays where the label was.
    float caretX = label->CaretPosition(DisplayIndex(caret_)).x;
    float endX = label->CaretPosition(DisplayText().size()).x;
    slide = slide_;
    // With a box from 0 to 100 and the caret at 130 at the end of the text, the slide becomes 30.
    // Deleting back to an end at 110 brings it down to 10.
    if (caretX - slide > box.XMax()) slide = caretX - box.XMax();
    if (caretX - slide < box.x) slide = caretX - box.x;
    // Never leave room after the end of the text while some of it is hidden on the left.
    slide = std::max(0.0f, std::min(slide, endX - box.XMax()));
    if (caretX - slide < box.x) slide = std::max(0.0f, caretX - box.x);
  }
  // Without focus, or on several lines, the wanted slide is 0, which puts the label back at
  // labelX_.
  if (slide == slide_) return;
  r.SetAnchoredPosition({labelX_ - slide, r.AnchoredPosition().y});
  slide_ = slide;
}

bool InputField::CaretVisible() const {
  if (!focused_ || !label_) return false;
  if (HasSelection()) return true;
  if (readOnly_) return false;
  // A period is 1 / 0.85, about 1.18 seconds; the caret shows during the first half of it, about
  // 0.59 seconds.
  double period = 1 / kCaretBlinkRate;
  return std::fmod(Time::Realtime() - blinkStart_, period) < period / 2;
}

void InputField::EnsureCaret() {
  if (caretGraphic_) return;
  Text* label = label_.get();
  if (!label || !label->node().parent()) return;
  Node& node = label->node().parent()->AddChild("caret");
  node.Add<LayoutElement>().SetIgnoreLayout(true);
  auto& caret = node.Add<InputCaret>(*this);
  caret.SetRaycastTarget(false);
  // Behind the label, on the same rectangle.
  node.SetSiblingIndex(label->node().SiblingIndex());
  caretGraphic_ = &caret;
}

// The label's rectangle is copied every frame while focused, because KeepCaretInView slides the
// label and the caret must share its space for the positions in BuildCaretMesh to fit.
void InputField::LateUpdate() {
  Graphic* caret = caretGraphic_.get();
  Text* label = label_.get();
  if (!focused_ || !caret || !label) return;
  RectTransform& to = caret->rect();
  const RectTransform& from = label->rect();
  to.SetAnchors(from.AnchorMin(), from.AnchorMax());
  to.SetPivot(from.Pivot());
  to.SetSizeDelta(from.SizeDelta());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetLocalScale(from.LocalScale());
  to.SetLocalRotation(from.LocalRotation());
}

void InputField::BuildCaretMesh(Mesh& mesh) {
  Text* label = label_.get();
  if (!label || !focused_) return;
  float lineHeight = 0;
  if (!HasSelection()) {
    std::size_t at = DisplayIndex(caret_);
    if (!composition_.empty()) {
      // The composition's caret is a byte offset; a password needs the number of characters before
      // it instead, since each one is a single mask in the label.
      std::size_t into =
          std::min<std::size_t>(static_cast<std::size_t>(compositionCaret_), composition_.size());
      at += contentType_ == ContentType::Password ? Count(std::string_view(composition_).substr(0, into))
                                                  : into;
    }
    Vec2 p = label->CaretPosition(at, &lineHeight);
    mesh.AddQuad({p.x - kCaretWidth / 2, p.y, kCaretWidth, lineHeight}, {0, 0, 1, 1}, label->GetColor());
    return;
  }
  Vec2 a = label->CaretPosition(DisplayIndex(std::min(caret_, anchor_)), &lineHeight);
  Vec2 b = label->CaretPosition(DisplayIndex(std::max(caret_, anchor_)));
  // A zero line height would keep the loop below from ending.
  if (lineHeight <= 0) return;
  if (std::fabs(a.y - b.y) < lineHeight / 2) {
    mesh.AddQuad({a.x, a.y, b.x - a.x, lineHeight}, {0, 0, 1, 1}, kSelectionColor);
    return;
  }
  // Several lines: to the end of the first, whole lines between, from the start of the last.
  Rect box = label->rect().LocalRect();
  mesh.AddQuad({a.x, a.y, box.XMax() - a.x, lineHeight}, {0, 0, 1, 1}, kSelectionColor);
  // With a height of 20, a first line at -20 and a last at -80, this fills -40 and -60. The margin
  // of half a line keeps rounding from covering the last line twice.
  for (float y = a.y - lineHeight; y > b.y + lineHeight / 2; y -= lineHeight)
    mesh.AddQuad({box.x, y, box.width, lineHeight}, {0, 0, 1, 1}, kSelectionColor);
  mesh.AddQuad({box.x, b.y, b.x - box.x, lineHeight}, {0, 0, 1, 1}, kSelectionColor);
}

void InputField::SetCaretPosition(std::size_t position) { MoveTo(Snap(text_, position)); }

void InputField::MoveTo(std::size_t position, bool keepSelection) {
  caret_ = Snap(text_, position);
  if (!keepSelection) anchor_ = caret_;
  Refresh();
}

void InputField::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
  Refresh();
}

std::string InputField::SelectedText() const {
  std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  return text_.substr(from, to - from);
}

void InputField::MoveVertically(int lines) {
  Text* label = label_.get();
  if (lineType_ == LineType::SingleLine || !label) {
    MoveTo(lines < 0 ? 0 : text_.size());
    return;
  }
  float lineHeight = 0;
  // With y pointing up, a height of 20 and the caret at -40, the aim is -10 for the line above and
  // -50 for the one below.
  Vec2 p = label->CaretPosition(DisplayIndex(caret_), &lineHeight);
  // The caret stands at the bottom of its line: aim at the middle of the line above or below.
  Vec2 target = p + Vec2{0, lines < 0 ? lineHeight * 1.5f : -lineHeight * 0.5f};
  MoveTo(TextIndex(label->IndexAt(target)));
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  original_ = text_;
  // The label's place must be read before any sliding, as slides are measured from it.
  if (Text* label = label_.get()) labelX_ = label->rect().AnchoredPosition().x;
  slide_ = 0;
  caret_ = anchor_ = text_.size();
  EnsureCaret();
  input::SetFocus(this, this);
  Refresh();
}

void InputField::Finish(bool cancelled) {
  if (!focused_) return;
  if (cancelled) Assign(original_, true);
  // Cleared before SetFocus, whose OnFocusLost calls Finish again; that second call then returns
  // at once, so onEndEdit is raised only once.
  focused_ = false;
  composition_.clear();
  anchor_ = caret_;
  // Released only if still held: when another field has taken the focus, it must keep it.
  if (input::Focus() == this) input::SetFocus(nullptr, nullptr);
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  // Ends the editing first, so onEndEdit still goes out for a field disabled while focused.
  Finish(false);
  Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEvent& e) {
  if (e.button != 0 || !IsInteractable()) return;
  if (!focused_) {
    ActivateInputField();
    return;
  }
  if (Text* label = label_.get())
    MoveTo(TextIndex(label->IndexAt(label->rect().InverseTransformPoint(e.WorldPosition()))));
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_) return;
  // Typed text takes the place of the composition. When nothing is accepted, Insert has not
  // refreshed the label, so the line below does it to remove the composed text.
  composition_.clear();
  if (!Insert(utf8)) Refresh();
}

void InputField::OnTextEditing(std::string_view composition, int caret) {
  if (!focused_ || readOnly_) return;
  composition_.clear();
  for (std::size_t i = 0; i < composition.size();) {
    std::size_t length = SequenceLength(composition, i);
    if (length == 0) {
      ++i;
      continue;
    }
    composition_ += composition.substr(i, length);
    i += length;
  }
  // A negative caret is raised to 0 before the cast, which would otherwise make it a huge offset;
  // Snap also caps it at the length of the bytes kept.
  compositionCaret_ = static_cast<int>(Snap(composition_, static_cast<std::size_t>(std::max(0, caret))));
  Refresh();
}

void InputField::OnKey(Key key) {
  if (!focused_) return;
  bool masked = contentType_ == ContentType::Password;
  auto lineStart = [&] {
    if (lineType_ == LineType::SingleLine || caret_ == 0) return std::size_t{0};
    // The search starts one byte before the caret, so a caret right before a line break stays on
    // its own line: in "abc\ndef" a caret at 3 gives the start 0, and a caret at 4 gives 4.
    std::size_t newline = text_.rfind('\n', caret_ - 1);
    return newline == std::string::npos ? 0 : newline + 1;
  };
  auto lineEnd = [&] {
    if (lineType_ == LineType::SingleLine) return text_.size();
    std::size_t newline = text_.find('\n', caret_);
    return newline == std::string::npos ? text_.size() : newline;
  };
  switch (key) {
    case Key::Backspace:
      if (HasSelection())
        DeleteSelection();
      else
        Erase(Prev(text_, caret_), caret_);
      break;
    case Key::Delete:
      if (HasSelection())
        DeleteSelection();
      else
        Erase(caret_, Next(text_, caret_));
      break;
    case Key::Left:
      MoveTo(HasSelection() ? std::min(caret_, anchor_) : Prev(text_, caret_));
      break;
    case Key::Right:
      MoveTo(HasSelection() ? std::max(caret_, anchor_) : Next(text_, caret_));
      break;
    case Key::Up:
      MoveVertically(-1);
      break;
    case Key::Down:
      MoveVertically(1);
      break;
    case Key::Home:
      MoveTo(lineStart());
      break;
    case Key::End:
      MoveTo(lineEnd());
      break;
    case Key::Enter:
      if (lineType_ == LineType::MultiLine) {
        if (!readOnly_) Insert("\n");
      } else {
        Finish(false);
      }
      break;
    case Key::Escape:
      Finish(true);
      break;
    case Key::Tab:
      break;
    case Key::SelectAll:
      SelectAll();
      break;
    case Key::Copy:
      // Password text is kept off the clipboard, here and in Cut.
      if (!masked && HasSelection()) clipboard::SetText(SelectedText());
      break;
    case Key::Cut:
      if (!masked && HasSelection()) clipboard::SetText(SelectedText());
      if (HasSelection()) DeleteSelection();
      break;
    case Key::Paste:
      Insert(clipboard::Text());
      break;
  }
}

}  // namespace engine
