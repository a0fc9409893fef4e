#pragma once

#include <QByteArray>
#include <QString>

// The language of the system locale, and text in the byte encoding that suits it.
class LanguageDetector {
public:
  // The program-wide instance, built on first use.
  static const LanguageDetector& GetLanguageDetector();
  // Its language code: the system locale's name cut before its last "_" ("ko" for
  // ko_KR); empty for a name without "_".
  static QString WhatLanguage();

  // EUC-KR for "ko", GB18030 for "zh", the local 8-bit encoding otherwise. When the
  // platform lacks the codec, the local 8-bit encoding is used as well.
  QByteArray ConvertWithCodec(const QString& text) const;

  // Detects the language from a locale name such as "ko_KR" (the instance uses the
  // system locale's).
  explicit LanguageDetector(const QString& localeName);

private:
  QString language;  // e.g. "ko", "zh", "en"
};
