// Scene data of the Help tab's support popups: the questions and answers, and the two contact forms.
#pragma once

#include "engine/core/node.h"

class ContactManager;
class FAQManager;

namespace scenes {

FAQManager& AddFaqDialog(engine::Node& popups);
// isContact: the contact form with the player's address; otherwise the feedback form.
ContactManager& AddContactForm(engine::Node& popups, const char* name, bool isContact);

}  // namespace scenes
