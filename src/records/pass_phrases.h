#pragma once

#include <QString>
#include <QStringList>

// Part of the record file format shared by every game and the score server;
// records can only be read by a program that uses the same values.
inline constexpr char PassPhrasePrefix[] = "Qntra";      // 5 characters
inline constexpr char PassPhraseSuffix[] = "StradBass";  // 9 characters
inline constexpr char KeyIdText[] = "K";                 // 1 character

inline constexpr int PassPhraseCount = 11;

// Pass phrase number n (0..10): prefix, n as two digits, suffix.
QString PassPhrase(int n);
// The pass-phrase number for a random draw r in [0, 1): r * 10 in single
// precision, rounded half to even, so 0 and 10 come up half as often.
int PassPhraseNumber(float r);

// The scrambled key-id text under each pass phrase, built once at start-up.
const QStringList& KeyIds();
void InitKeyIds();
// The pass phrase whose key-id equals the first line of a record, or "0".
QString GetPassPhrase(const QString& firstLine);
