#pragma once
#include <QString>

// Display form of a value through an edit mask of the data-aware entry fields:
// "mask;save;blank". The mask proper holds positions (L l A a C c 0 9 #) that
// take one character of the value each, literals, "\" (next character is a
// literal), ">" / "<" (upper / lower case from there on, "<>" neither) and "!"
// (unfilled positions lead instead of trail). Save "0" means the value lacks
// the literals and they are inserted; anything else (or no field) means the
// value already holds them and each stretch between literals is padded or cut
// to fit. Unfilled positions show the blank character ("_" by default).
// An empty mask leaves the value as it is.
QString FormatarTextoMascara(const QString& pMascara, const QString& pValor);
