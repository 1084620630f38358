#pragma once

#include <QString>

// True when the whole address matches the Feedback window's e-mail pattern: a local part of
// ASCII letters, digits and _ . + -, an at sign, a first domain label, a dot, and a domain
// that ends in a letter or digit. Case-sensitive, ASCII only, never an empty match.
bool IsValidEmail(const QString& address);
