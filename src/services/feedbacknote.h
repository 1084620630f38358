#pragma once

#include <QString>
#include <QStringList>

// What the user picked on the Feedback window's two choice panels.
enum class FeedbackChoice { None, Like, Dislike };

// The feedback text: "I like it!" or "I dislike it!" and a single CR for a choice, followed by
// the memo text without its leading and trailing blanks, its line breaks sent as CR LF.
QString ComposeFeedback(FeedbackChoice choice, const QString& memoText);

// The e-mail box's text without leading and trailing blanks and control characters.
QString FeedbackEmail(const QString& editText);

// The form fields of a feedback post, in the order the service reads them; "email=" only
// when an address is given.
QStringList FeedbackFields(const QString& feedback, const QString& email);

// True when the service's reply says the note arrived: its lines, joined by CR LF and
// stripped of blanks and control characters at both ends, read exactly "OK".
bool IsFeedbackReplyOk(const QString& reply);
