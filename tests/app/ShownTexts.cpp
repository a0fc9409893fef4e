#include "tests/app/ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <algorithm>

namespace tavikp::test {

namespace {

QString describe(const QWidget& widget)
{
  return QString::fromLatin1(widget.metaObject()->className()) + QLatin1Char(' ') + widget.objectName();
}

bool isRichText(const QLabel& label)
{
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// What a reader sees of a label's text: markup removed, entities resolved.
QString readable(const QLabel& label)
{
  return isRichText(label) ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
}

QString withoutMnemonic(QString text)
{
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString plainToolTip(const QString& tip)
{
  return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

void addMenu(QMenu* menu, const QString& where, QVector<ShownText>* texts)
{
  for (QAction* action : menu->actions()) {
    if (!action->isVisible() || action->isSeparator()) continue;
    texts->append({where, withoutMnemonic(action->text())});
    if (action->menu()) addMenu(action->menu(), where, texts);
  }
}

// The keys of the English translation file: source texts that read otherwise in English
// and are made like keys (no blank; an underscore, a digit or a capital inside a word).
const QSet<QString>& englishKeys()
{
  static const QSet<QString> keys = [] {
    QSet<QString> found;
    QFile file(QStringLiteral(TAVIKP_SOURCE_DIR "/resources/languages/tavikp_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("the English translation file cannot be read");
    static const QRegularExpression keyLike(QStringLiteral("^\\S*(_|\\d|[a-z][A-Z])\\S*$"));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      if (xml.name() == QLatin1String("source")) source = xml.readElementText();
      if (xml.name() == QLatin1String("translation") && xml.readElementText() != source &&
          keyLike.match(source).hasMatch())
        found.insert(source);
    }
    return found;
  }();
  return keys;
}

// Room and need of one text, in pixels.
struct Fit {
  QString text;
  QSize need;
  QRect room;  // in the widget's own coordinates
};

QStyleOptionButton buttonOption(QPushButton& button)
{
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  if (button.isFlat()) option.features |= QStyleOptionButton::Flat;
  if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  return option;
}

QStyleOptionGroupBox groupBoxOption(const QGroupBox& group)
{
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.lineWidth = 1;
  option.textAlignment = group.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (group.isCheckable()) {
    option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.state |= group.isChecked() ? QStyle::State_On : QStyle::State_Off;
  }
  if (group.isFlat()) option.features |= QStyleOptionFrame::Flat;
  return option;
}

// The width from the left of a rectangle to the right edge of the ink of `text` drawn in
// it left-aligned, as rendered.
int inkWidth(const QString& text, const QFont& font)
{
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 4 * metrics.height(), metrics.height(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
  }
  for (int x = image.width() - 1; x >= 0; --x)
    for (int y = 0; y < image.height(); ++y)
      if (qAlpha(image.pixel(x, y)) > 0) return x + 1;
  return 0;
}

QVector<Fit> fitsOf(QWidget& widget)
{
  QVector<Fit> fits;
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    if (label->text().isEmpty()) return fits;
    const QString text = readable(*label);
    if (label->wordWrap()) {
      // Lines break where the toolkit's line breaking allows (between words, between the
      // characters of Korean, Chinese and Japanese, at a zero-width space); a piece between
      // two such places that is wider than the label is cut.
      const QFontMetrics metrics = label->fontMetrics();
      int widest = 0;
      QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
      for (int from = 0, to = breaks.toNextBoundary(); to > 0; from = to, to = breaks.toNextBoundary()) {
        int end = to;
        while (end > from && (text.at(end - 1).isSpace() || text.at(end - 1) == QChar(0x200B))) --end;
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(from, end - from)));
      }
      const int frame =
          label->width() - label->contentsRect().width() + 2 * label->margin() + std::max(label->indent(), 0);
      fits.append({text, QSize(widest + frame, label->heightForWidth(label->width())), label->rect()});
    } else {
      fits.append({text, label->minimumSizeHint(), label->rect()});
    }
  } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    if (button->text().isEmpty()) return fits;
    const QStyleOptionButton option = buttonOption(*button);
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int need = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
    if (!button->icon().isNull()) need += button->iconSize().width() + 4;
    fits.append({withoutMnemonic(button->text()), QSize(need, button->fontMetrics().height()), room});
  } else if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget)) {
    auto* button = static_cast<QAbstractButton*>(&widget);
    if (!button->text().isEmpty()) fits.append({withoutMnemonic(button->text()), button->sizeHint(), button->rect()});
  } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
    if (group->title().isEmpty()) return fits;
    // The style draws the title clipped to its label's rectangle, which it measures by the
    // font's metrics; the ink of the last letter may reach past them.
    const QStyleOptionGroupBox option = groupBoxOption(*group);
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    fits.append({withoutMnemonic(group->title()), QSize(inkWidth(group->title(), group->font()), 0),
                 label.intersected(group->rect())});
  } else if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
    // A tab bar wider than its room scrolls its tabs into view: each tab need only hold
    // its own title.
    for (int i = 0; i < tabs->count(); ++i) {
      const QString text = withoutMnemonic(tabs->tabText(i));
      const QRect tab = tabs->tabRect(i);
      int need = tabs->fontMetrics().horizontalAdvance(text) + 4;
      if (!tabs->tabIcon(i).isNull()) need += tabs->iconSize().width() + 4;
      fits.append({text, QSize(need, 0), tabs->usesScrollButtons() ? QRect(QPoint(0, 0), tab.size()) : tab});
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    if (combo->currentText().isEmpty()) return fits;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    const QRect room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int need = combo->fontMetrics().horizontalAdvance(combo->currentText());
    if (!option.currentIcon.isNull()) need += combo->iconSize().width() + 4;
    fits.append({combo->currentText(), QSize(need, 0), room});
  } else if (auto* header = qobject_cast<QHeaderView*>(&widget)) {
    if (!header->model()) return fits;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
      if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
      const QString text = header->model()->headerData(i, header->orientation()).toString();
      if (text.isEmpty()) continue;
      const QRect room = header->orientation() == Qt::Horizontal
                             ? QRect(header->sectionViewportPosition(i), 0, header->sectionSize(i), header->height())
                             : QRect(0, header->sectionViewportPosition(i), header->width(), header->sectionSize(i));
      fits.append({text, QSize(header->fontMetrics().horizontalAdvance(text) + 2 * margin, 0), room});
    }
  }
  return fits;
}

// The part of `area` (in the widget's coordinates) that its parents let show, up to the
// window; the whole of it inside a scroll area, whose hidden part the user scrolls to.
QRect shownPart(QWidget& widget, QRect area)
{
  for (QWidget* child = &widget; child && !child->isWindow(); child = child->parentWidget()) {
    QWidget* parent = child->parentWidget();
    if (!parent) break;
    if (qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) &&
        static_cast<QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent)
      return area;
    area = area.intersected(QRect(widget.mapFrom(parent, QPoint(0, 0)), parent->size()));
  }
  return area;
}

// `root` and every widget below it.
QList<QWidget*> rootAndChildren(QWidget& root)
{
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  return widgets;
}

// The texts of the items below `parent`, all levels down, each in its own font or else in
// `viewFont`.
void addItems(const QAbstractItemModel& model, const QModelIndex& parent, const QFont& viewFont, const QString& where,
              QVector<ItemText>* texts)
{
  for (int row = 0; row < model.rowCount(parent); ++row)
    for (int column = 0; column < model.columnCount(parent); ++column) {
      const QModelIndex index = model.index(row, column, parent);
      const QString text = index.data(Qt::DisplayRole).toString();
      const QVariant own = index.data(Qt::FontRole);
      if (!text.isEmpty())
        texts->append({where, text, own.isValid() ? own.value<QFont>().resolve(viewFont) : viewFont});
      if (column == 0) addItems(model, index, viewFont, where, texts);
    }
}

}  // namespace

QVector<ShownText> shownTexts(QWidget& root)
{
  QVector<ShownText> texts;
  for (QWidget* widget : rootAndChildren(root)) {
    if (!widget->isVisible()) continue;
    const QString where = describe(*widget);
    if (widget->isWindow() && !widget->windowTitle().isEmpty()) texts.append({where, widget->windowTitle()});
    if (!widget->toolTip().isEmpty())
      texts.append({where + QStringLiteral(" (tooltip)"), plainToolTip(widget->toolTip())});
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (!label->text().isEmpty()) texts.append({where, readable(*label)});
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (!button->text().isEmpty()) texts.append({where, withoutMnemonic(button->text())});
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      if (!group->title().isEmpty()) texts.append({where, withoutMnemonic(group->title())});
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts.append({where, withoutMnemonic(tabs->tabText(i))});
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      if (!combo->currentText().isEmpty()) texts.append({where, combo->currentText()});
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      if (!edit->text().isEmpty()) texts.append({where, edit->text()});
      if (!edit->placeholderText().isEmpty()) texts.append({where, edit->placeholderText()});
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      for (int i = 0; header->model() && i < header->count(); ++i)
        if (!header->isSectionHidden(i))
          texts.append({where, header->model()->headerData(i, header->orientation()).toString()});
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
      for (int row = 0; row < tree->topLevelItemCount(); ++row)
        for (int column = 0; column < tree->columnCount(); ++column)
          texts.append({where, tree->topLevelItem(row)->text(column)});
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      for (int row = 0; row < list->count(); ++row) texts.append({where, list->item(row)->text()});
    } else if (auto* window = qobject_cast<QMainWindow*>(widget)) {
      for (QAction* action : window->menuBar()->actions()) {
        if (!action->isVisible()) continue;
        texts.append({QStringLiteral("menu bar"), withoutMnemonic(action->text())});
        if (action->menu()) addMenu(action->menu(), QStringLiteral("menu ") + withoutMnemonic(action->text()), &texts);
      }
    }
  }
  return texts;
}

QVector<ItemText> itemTexts(QWidget& root)
{
  QVector<ItemText> texts;
  for (QWidget* widget : rootAndChildren(root)) {
    if (!widget->isVisible()) continue;
    const QString where = describe(*widget);
    if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      for (int i = 0; header->model() && i < header->count(); ++i) {
        if (header->isSectionHidden(i)) continue;
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        const QVariant own = header->model()->headerData(i, header->orientation(), Qt::FontRole);
        if (!text.isEmpty())
          texts.append({where, text, own.isValid() ? own.value<QFont>().resolve(header->font()) : header->font()});
      }
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
      if (view->model()) addItems(*view->model(), view->rootIndex(), view->font(), where, &texts);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      if (combo->model()) addItems(*combo->model(), combo->rootModelIndex(), combo->font(), where, &texts);
    }
  }
  return texts;
}

QStringList rawKeys(const QVector<ShownText>& texts)
{
  static const QRegularExpression word(QStringLiteral("[\\w]+"));
  static const QRegularExpression keyLike(QStringLiteral("^\\w*(Msg|MSG|msg)\\w*$|^\\w+_tooltip$"));
  QStringList found;
  for (const ShownText& shown : texts) {
    for (auto it = word.globalMatch(shown.text); it.hasNext();) {
      const QString token = it.next().captured();
      if (englishKeys().contains(token) || keyLike.match(token).hasMatch()) {
        found << shown.where + QStringLiteral(": ") + shown.text;
        break;
      }
    }
  }
  return found;
}

QStringList clippedTexts(QWidget& root)
{
  QStringList clipped;
  for (QWidget* widget : rootAndChildren(root)) {
    if (!widget->isVisible()) continue;
    for (const Fit& fit : fitsOf(*widget)) {
      // Heights may differ by a pixel where a fallback font draws some of the characters.
      const bool fits = fit.need.width() <= fit.room.width() && fit.need.height() <= fit.room.height() + 1;
      const QRect wanted(fit.room.topLeft(), QSize(std::min(fit.need.width(), fit.room.width()),
                                                   std::min(fit.need.height(), fit.room.height())));
      const QRect shown = shownPart(*widget, fit.room);
      const bool uncovered = shown.width() >= wanted.width() && shown.height() >= wanted.height();
      if (fits && uncovered) continue;
      clipped << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6%7")
                     .arg(describe(*widget), fit.text)
                     .arg(fit.need.width())
                     .arg(fit.need.height())
                     .arg(fit.room.width())
                     .arg(fit.room.height())
                     .arg(uncovered ? QString()
                                    : QStringLiteral(", %1 x %2 of it shown").arg(shown.width()).arg(shown.height()));
    }
  }
  return clipped;
}

bool isCjk(uint character)
{
  const auto within = [character](uint first, uint last) { return character >= first && character <= last; };
  return within(0x1100, 0x11FF) || within(0x3000, 0x303F) || within(0x3040, 0x30FF) || within(0x3130, 0x318F) ||
         within(0x31F0, 0x31FF) || within(0x3400, 0x4DBF) || within(0x4E00, 0x9FFF) || within(0xA960, 0xA97F) ||
         within(0xAC00, 0xD7FF) || within(0xF900, 0xFAFF) || within(0xFF00, 0xFFEF) || within(0x20000, 0x3FFFF);
}

QVector<DrawnCharacter> cjkCharactersDrawn(const QString& text, const QFont& font)
{
  QVector<DrawnCharacter> drawn;
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QVector<uint> characters = line.toUcs4();
  if (std::none_of(characters.begin(), characters.end(), isCjk)) return drawn;
  QTextLayout layout(line, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const auto characterAt = [&line](int at) {
    return line.at(at).isHighSurrogate() && at + 1 < line.size() ? QChar::surrogateToUcs4(line.at(at), line.at(at + 1))
                                                                 : uint(line.at(at).unicode());
  };
  for (int start = 0; start < line.size();) {
    int end = start;
    while (end < line.size() && !QChar::isSpace(characterAt(end))) end += characterAt(end) > 0xFFFF ? 2 : 1;
    const QString word = line.mid(start, end - start);
    for (int at = start; at < end;) {
      const uint character = characterAt(at);
      const int length = character > 0xFFFF ? 2 : 1;
      if (isCjk(character)) {
        // The first font of a family that borrows names itself with the families it
        // borrows from ("Liberation Sans,dejavu sans,...").
        const QList<QGlyphRun> runs = layout.glyphRuns(at, length);
        drawn.append(
            {character, runs.isEmpty() ? QString() : runs.first().rawFont().familyName().section(',', 0, 0), word});
      }
      at += length;
    }
    start = end + 1;
  }
  return drawn;
}

int wholeTitleWidth(const QWidget& window)
{
  QFont bold = window.font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 4 * 24;
}

QStringList unreachableButtons(const QList<QPushButton*>& buttons)
{
  QStringList problems;
  for (QPushButton* button : buttons) {
    const QRect free = button->screen()->availableGeometry();
    if (!free.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
      problems << QStringLiteral("the button \"%1\" is off the screen").arg(button->text());
    // The window system learns of a window's place a moment after the program sets it, and
    // a window manager may move it meanwhile: the centre is taken where the button is now.
    else if (!QTest::qWaitFor(
                 [&] { return QApplication::widgetAt(button->mapToGlobal(button->rect().center())) == button; }, 30000))
      problems << QStringLiteral("a click on \"%1\" does not reach it").arg(button->text());
  }
  return problems;
}

}  // namespace tavikp::test
