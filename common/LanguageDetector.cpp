/*
 * Takes a language code from the system locale once, on first use, and chooses the byte encoding
 * of converted text by it.
 */
#include "common/LanguageDetector.h"

#include <QLocale>
#include <QTextCodec>

const LanguageDetector& LanguageDetector::GetLanguageDetector()
{
  static const LanguageDetector instance(QLocale::system().name());
  return instance;
}

QString LanguageDetector::WhatLanguage() { return GetLanguageDetector().language; }

LanguageDetector::LanguageDetector(const QString& localeName)
{
  // A name such as "C" has no underscore and leaves language empty, so ConvertWithCodec() uses the
  // local encoding.
  const int cut = localeName.lastIndexOf(QLatin1Char('_'));
  if (cut >= 0) language = localeName.left(cut);
}

QByteArray LanguageDetector::ConvertWithCodec(const QString& text) const
{
  const char* codecName = nullptr;
  if (language == QLatin1String("ko"))
    codecName = "EUC-KR";
  else if (language == QLatin1String("zh"))
    codecName = "GB18030";
  if (codecName) {
    if (QTextCodec* codec = QTextCodec::codecForName(codecName)) return codec->fromUnicode(text);
  }
  return text.toLocal8Bit();
}
