// A field the player types into: one line or several; plain, masked (a password) or a number; with
// a character limit, a caret that blinks on real time, copy and paste, and composed (Japanese)
// input shown inline at the caret while it is being composed.
//
// A single line longer than its label slides sideways to keep the caret in view (a RectMask2D
// on the field clips what lies outside).
//
// A tap gives it the keyboard focus (the caret goes to the end; a further tap places it). It gives
// the focus up, and reports onEndEdit, when the player presses elsewhere, presses Enter on a single
// line, presses Escape (which also restores the text it had), or the field is disabled.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/controls/input.h"
#include "engine/controls/selectable.h"
#include "engine/core/event.h"

namespace engine {

class Graphic;
class Text;
struct Mesh;

class InputField : public Selectable, public PointerClickHandler, public TextInputHandler {
 public:
  // Password fields are always one line, and numbers too.
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };
  enum class LineType { SingleLine, MultiLine };
  static constexpr char kMask = '*';
  static constexpr double kCaretBlinkRate = 0.85;  // blinks a second
  static constexpr float kCaretWidth = 2;
  static constexpr Color kSelectionColor{0.66f, 0.81f, 1.0f, 0.75f};

  const std::string& GetText() const { return text_; }
  // Keeps what the content type accepts, up to the limit; reports a change through onValueChanged.
  void SetText(std::string_view text) { Assign(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }
  // The label that shows the text.
  Text* TextComponent() const { return label_.get(); }
  void SetTextComponent(Text* text);
  // Shown instead of the text while there is none.
  Graphic* Placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* placeholder);
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type);
  LineType GetLineType() const { return lineType_; }
  void SetLineType(LineType type);
  // Characters (not bytes) at most; 0 for no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  // Takes the focus and lets the player select and copy, but not change the text.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on) { readOnly_ = on; }

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField() { Finish(false); }
  // Byte offsets into the text, on character boundaries; the selection runs between the two.
  std::size_t CaretPosition() const { return caret_; }
  void SetCaretPosition(std::size_t position);
  std::size_t SelectionAnchor() const { return anchor_; }
  void SelectAll();
  std::string SelectedText() const;
  // The text being composed, not yet part of the text.
  const std::string& Composition() const { return composition_; }
  // What the label shows: the text (masked for a password) with the composition at the caret.
  std::string DisplayText() const;
  bool CaretVisible() const;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerClick(PointerEvent& e) override;
  void OnTextInput(std::string_view utf8) override;
  void OnTextEditing(std::string_view composition, int caret) override;
  void OnKey(Key key) override;
  void OnFocusLost() override { Finish(false); }

  // For the caret's graphic: the caret or the selection, in the label's space.
  void BuildCaretMesh(Mesh& mesh);

 private:
  void Assign(std::string_view text, bool notify);
  // The characters of `input` that may stand between head and tail: valid, of the content type,
  // within the line type and the limit.
  std::string Accept(std::string_view head, std::string_view input, std::string_view tail) const;
  // Puts typed or pasted text in place of the selection; false when nothing could go in.
  bool Insert(std::string_view utf8);
  void DeleteSelection();
  void Erase(std::size_t from, std::size_t to);
  void Changed(const std::string& before, bool notify);
  void Finish(bool cancelled);
  void MoveTo(std::size_t position, bool keepSelection = false);
  void MoveVertically(int lines);
  std::size_t DisplayIndex(std::size_t textIndex) const;
  std::size_t TextIndex(std::size_t displayIndex) const;
  void Refresh();
  // Slides a single line so that the caret stays within the label's box.
  void KeepCaretInView();
  void EnsureCaret();
  bool HasSelection() const { return caret_ != anchor_; }

  std::string text_, composition_, original_;
  std::size_t caret_ = 0, anchor_ = 0;
  int compositionCaret_ = 0;
  Ref<Text> label_;
  Ref<Graphic> placeholder_;
  Ref<Graphic> caretGraphic_;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  int characterLimit_ = 0;
  bool readOnly_ = false;
  bool focused_ = false;
  double blinkStart_ = 0;
  float slide_ = 0;   // how far a single line is slid to the left
  float labelX_ = 0;  // the label's own position, before sliding
};

}  // namespace engine
