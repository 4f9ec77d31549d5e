// A control that shows one of its options and opens the list of them over everything else.
//
// The list is a copy of a template that scene data places under the dropdown, inactive: a node
// with a builder (so that it can be cloned), holding a scroll view whose content has one item. The
// item is a Toggle with a label (the first Text in it), and a template too; it is copied once per
// option and stacked from the content's top. The list opens on a canvas of its own above all
// others, with a full-screen blocker behind it: a tap on the blocker closes the list.
#pragma once

#include <string>
#include <vector>

#include "engine/controls/selectable.h"
#include "engine/core/event.h"

namespace engine {

class Text;

class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  // The open list's canvas; the blocker lies just below it.
  static constexpr int kListSortingOrder = 30000;

  // Changing the texts in place leaves the caption as it is; SetOptions shows the current one.
  std::vector<std::string>& Options() { return options_; }
  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();

  int Value() const { return value_; }
  // Reports a change through onValueChanged; kept within the options.
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  // Shows the current option's text in the caption.
  void RefreshShownValue();

  Text* CaptionText() const { return caption_.get(); }
  void SetCaptionText(Text* text);
  Node* Template() const { return template_.get(); }
  // Hides the template: only its copies are shown.
  void SetTemplate(Node* templ);

  bool IsExpanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();

  Event<int> onValueChanged;
  // The list has opened.
  Event<> onShow;

  void OnPointerClick(PointerEvent& e) override;
  void OnSubmit() override;
  void OnDisable() override;

 private:
  void Set(int value, bool notify);
  void SelectItem(int index);
  Node* BuildItems(Node& list);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> caption_;
  Ref<Node> template_, list_, blocker_;
};

}  // namespace engine
