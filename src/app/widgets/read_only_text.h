// A read-only text area of several lines (the framework's rich or plain text
// edit: a message, a profile's description, the kit's text area when read
// only) takes no input-method text: it tells the input method that it takes
// none, so that no dead key, compose sequence or Japanese word composes
// there, and what an input method sends it all the same shows no preedit
// and changes nothing (the framework's own area would insert a commit).
// The kit's text field does the same itself (text_field.h).
// One rule on the application, installed as the program starts.
#pragma once

namespace ReadOnlyText {

void install();

}  // namespace ReadOnlyText
