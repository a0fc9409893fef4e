/*
 * Runs the orientation search on the selected model and shows its candidates side by side for the
 * user to pick one. Analyze fills printOptimum, whose raw costs are rescaled so that cheap is
 * high, weighted by each list's deviation and averaged into the evaluation index. Charts, ranks
 * and the highlight follow in that order; the highlight needs the rank stored on each label. One
 * index ties the parts together: candidate i owns entry i of the costs, labels, thumbnails, charts
 * and buttons. A Select button turns the model to its candidate and closes the dialog, which
 * deletes it.
 */
#include "ui/dialogs/OptimizedDialog.h"

#include "common/DialogFrame.h"
#include "ui/dialogs/WindowSearchHost.h"

#include "common/Diagnostics.h"
#include "engine/SupportGrid.h"
#include "model/DataStorage.h"
#include "profile/ConfigSettings.h"
#include "profile/SliceProfile.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/WindowHost.h"
#include "ui_OptimizedDialog.h"
#include "view/Viewer.h"

#include <QIcon>
#include <QPointer>
#include <QProgressDialog>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// These two repeat the rgb values in the style sheets of the direction frames, so that a chart
// blends into its panel; change both places together.
const QColor kPanelGrey(200, 200, 200);
const QColor kPanelBlue(21, 44, 67);

}  // namespace

OptimizedDialog::OptimizedDialog(QWidget* parent, WindowHost* host)
    : QDialog(parent), ui(std::make_unique<Ui::OptimizedDialog>()), mainWindow(host)
{
  ui->setupUi(this);
  setDialogFrame(this);
  setWindowIcon(QIcon());
  setModal(true);
  // Closing destroys the dialog together with printOptimum, so it must be created on the heap and
  // its results must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  if (mainWindow) {
    // The viewer is looked up among the parent's child widgets; without a parent the search host
    // is given a null viewer.
    ownHost = std::make_unique<WindowSearchHost>(mainWindow, parent ? parent->findChild<Viewer*>() : nullptr, parent);
    searchHost = ownHost.get();
  }

  // One zero entry per candidate, so that the evaluation getters return 0 before the first search.
  const std::size_t count = printOptimum.rotationAngles.size();
  for (std::vector<double>* list : {&normalizedA, &normalizedB, &normalizedC, &costA, &costB, &costC, &evaluationIndex})
    list->assign(count, 0.0);

  connect(ui->pushButton_startOptimize, &QPushButton::clicked, this, &OptimizedDialog::optimizedStart);
  // Position i in each of these lists must be the widget of candidate i, because results are
  // assigned and Select buttons resolved by position alone.
  label_eindex = {ui->label_eindex_0, ui->label_eindex_1, ui->label_eindex_2,
                  ui->label_eindex_3, ui->label_eindex_4, ui->label_eindex_5};
  direction = {ui->direction_0, ui->direction_1, ui->direction_2, ui->direction_3, ui->direction_4, ui->direction_5};
  thumbnailImage = {ui->thumbnailImage_0, ui->thumbnailImage_1, ui->thumbnailImage_2,
                    ui->thumbnailImage_3, ui->thumbnailImage_4, ui->thumbnailImage_5};
  pushButton_select = {ui->pushButton_select_0, ui->pushButton_select_1, ui->pushButton_select_2,
                       ui->pushButton_select_3, ui->pushButton_select_4, ui->pushButton_select_5};
  const std::vector<QWidget*> chartAreas = {ui->widget_chart_bar_0, ui->widget_chart_bar_1, ui->widget_chart_bar_2,
                                            ui->widget_chart_bar_3, ui->widget_chart_bar_4, ui->widget_chart_bar_5};
  for (QPushButton* button : pushButton_select) {
    connect(button, &QPushButton::clicked, this, &OptimizedDialog::selectButtonSend);
    // Hidden until a search has completed, as there is no candidate to apply before that.
    button->hide();
  }
  for (QWidget* area : chartAreas) {
    auto* plot = new QCustomPlot();
    plot->setFixedSize(65, 200);
    plot->setBaseSize(65, 200);
    // The chart area becomes the owner here, so customPlot holds plain pointers that need no
    // delete.
    plot->setParent(area);
    plot->move(0, 0);
    customPlot.push_back(plot);
  }
  initPlot();
}

OptimizedDialog::~OptimizedDialog()
{
  // Done in the destructor so that the drops come back whichever way the dialog ended.
  if (QWidget* window = parentWidget()) window->setAcceptDrops(true);
}

std::vector<double> OptimizedDialog::calLinearNormalizationInverse(const std::vector<double>& values)
{
  std::vector<double> result(values.size(), 0.0);
  if (values.empty()) return result;
  const double low = getMinValue_vector(values);
  const double high = getMaxValue_vector(values);
  // Equal values would divide by zero below. The zeros returned instead take this cost out of the
  // comparison for all candidates alike.
  if (low == high) return result;
  for (std::size_t k = 0; k < values.size(); ++k) result[k] = 1 - (values[k] - low) / (high - low) + 0.1;
  return result;
}

std::vector<double> OptimizedDialog::calLinearNormalization(const std::vector<double>& values)
{
  std::vector<double> result(values.size(), 0.0);
  if (values.empty()) return result;
  const double low = getMinValue_vector(values);
  const double high = getMaxValue_vector(values);
  if (low == high) return result;
  // With 2, 4 and 10 this gives 0.1, 0.35 and 1.1, so here the largest value scores highest.
  for (std::size_t k = 0; k < values.size(); ++k) result[k] = (values[k] - low) / (high - low) + 0.1;
  return result;
}

double OptimizedDialog::getStandardDeviation(const std::vector<double>& values)
{
  if (values.empty()) return 0;
  const double n = static_cast<double>(values.size());
  const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  // Divides by n, not n - 1: the list is the whole set of candidates, not a sample. For 1.1 and
  // 0.1 the mean is 0.6 and the result 0.5.
  return std::sqrt(squares / n);
}

double OptimizedDialog::getMinValue_vector(const std::vector<double>& values)
{
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double OptimizedDialog::getMaxValue_vector(const std::vector<double>& values)
{
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

int OptimizedDialog::getMaxIndex_vector(const std::vector<double>& values)
{
  if (values.empty()) return -1;
  return static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
}

std::vector<int> OptimizedDialog::ranks(const std::vector<double>& indices)
{
  std::vector<double> sorted = indices;
  std::sort(sorted.begin(), sorted.end(), std::greater<double>());
  std::vector<int> result;
  result.reserve(indices.size());
  // Searching for the exact double works because sorted holds copies of the same values. Indices
  // 0.3, 0.5, 0.3 and 0.1 sort to 0.5, 0.3, 0.3, 0.1 and get ranks 2, 1, 2 and 4; find stops at
  // the first match, so ties share a rank and the next one is skipped.
  for (double value : indices)
    result.push_back(static_cast<int>(std::find(sorted.begin(), sorted.end(), value) - sorted.begin()) + 1);
  return result;
}

double OptimizedDialog::getNormalValuewithSTDEV(int index, int kind) const
{
  const std::vector<double>* list = kind == 0   ? &normalizedA
                                    : kind == 1 ? &normalizedB
                                    : kind == 2 ? &normalizedC
                                                : nullptr;
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return 0;
  // The deviation is the weight of the whole list, so a cost that splits the candidates into
  // clearly good and bad ones counts more than one where a single candidate stands apart.
  return (*list)[index] * getStandardDeviation(*list);
}

double OptimizedDialog::getEvaluationIndex(int index) const
{
  // Higher is better, since the costs were inverted before. Weighted costs of 0.5, 0.3 and 0.1
  // give 0.3.
  return (getNormalValuewithSTDEV(index, 0) + getNormalValuewithSTDEV(index, 1) + getNormalValuewithSTDEV(index, 2)) /
         3;
}

void OptimizedDialog::setAxes(QCustomPlot* plot, double valueRange)
{
  QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
  ticker->addTick(1, "A");
  ticker->addTick(2, "B");
  ticker->addTick(3, "C");
  plot->xAxis->setTicker(ticker);
  plot->xAxis->setTickLabelRotation(0);
  plot->xAxis->setSubTicks(false);
  plot->xAxis->setTickLength(0, 1);
  plot->xAxis->grid()->setVisible(false);
  // Bars are one unit wide and centred on 1, 2 and 3, so they cover 0.5 to 3.5 and the range
  // leaves half a unit free at either side.
  plot->xAxis->setRange(0, 4);
  plot->yAxis->setVisible(false);
  plot->yAxis->setRange(0, valueRange);
}

void OptimizedDialog::initPlot()
{
  for (QCustomPlot* plot : customPlot) {
    plot->clearGraphs();
    plot->clearItems();
    plot->clearPlottables();
    setAxes(plot, 1);
    plot->setBackground(QBrush(kPanelGrey));
    plot->replot();
  }
}

void OptimizedDialog::plotEindex()
{
  QPen pen(QColor(80, 80, 80));
  pen.setWidthF(0.5);
  const double deviationA = getStandardDeviation(normalizedA);
  const double deviationB = getStandardDeviation(normalizedB);
  const double deviationC = getStandardDeviation(normalizedC);
  const QColor fills[3] = {QColor(181, 85, 82), QColor(222, 174, 66), QColor(132, 134, 189)};
  // Reads the three normalized lists at the chart's index, so each must hold an entry for each
  // chart before this is called.
  for (std::size_t i = 0; i < customPlot.size(); ++i) {
    QCustomPlot* plot = customPlot[i];
    plot->clearGraphs();
    plot->clearItems();
    // Deletes the bars of an earlier search; without it new bars would be drawn over the old ones.
    plot->clearPlottables();
    QCPBars* series[3];
    for (int k = 0; k < 3; ++k) {
      // The new series registers with the plot that owns its axes, which also deletes it, so it is
      // not freed here.
      series[k] = new QCPBars(plot->xAxis, plot->yAxis);
      series[k]->setPen(pen);
      series[k]->setBrush(fills[k]);
      series[k]->setWidth(1);
    }
    // A rescaled cost is at most 1.1 and the deviation of values spanning one unit at most 0.5, so
    // a bar reaches 0.55 at most and fits. The fixed range keeps bar heights comparable between
    // panels.
    setAxes(plot, 0.7);
    // A series has as many bars as values, so each criterion's bar stands at its own key.
    series[0]->setData(QVector<double>{1}, QVector<double>{normalizedA[i] * deviationA});
    series[1]->setData(QVector<double>{1, 2}, QVector<double>{0, normalizedB[i] * deviationB});
    series[2]->setData(QVector<double>{1, 2, 3}, QVector<double>{0, 0, normalizedC[i] * deviationC});
    plot->replot();
  }
}

void OptimizedDialog::setRank(std::vector<double> indices)
{
  const std::vector<int> order = ranks(indices);
  for (std::size_t i = 0; i < order.size() && i < label_eindex.size(); ++i) {
    label_eindex[i]->setText(tr("Rank") + " " + QString::number(order[i]));
    // The number is kept beside the translated text so that setGroupBoxHighlight can read it back
    // without parsing the label.
    label_eindex[i]->setProperty("rank", order[i]);
  }
}

void OptimizedDialog::initGroupBoxHighlight()
{
  for (std::size_t i = 0; i < direction.size(); ++i) {
    direction[i]->setStyleSheet("QFrame{background-color: rgb(200, 200, 200);}");
    label_eindex[i]->setStyleSheet("QLabel {color : #000000;}");
    thumbnailImage[i]->setStyleSheet("background-color: rgb(224,224,224);");
    QCustomPlot* plot = customPlot[i];
    plot->setBackground(QBrush(kPanelGrey));
    plot->xAxis->setTickLabelColor(Qt::black);
    plot->xAxis->setTickPen(QPen(Qt::black));
    plot->xAxis->setBasePen(QPen(Qt::black));
    plot->replot();
  }
}

void OptimizedDialog::setGroupBoxHighlight()
{
  // Resets all panels first, or the winner of an earlier search would stay highlighted.
  initGroupBoxHighlight();
  for (std::size_t i = 0; i < direction.size(); ++i) {
    // Candidates tied for the best index all have rank 1 and are all highlighted. A label without
    // a rank yet reads as 0 and is passed over.
    if (label_eindex[i]->property("rank").toInt() != 1) continue;
    direction[i]->setStyleSheet("QFrame{background-color: rgb(21, 44, 67);}");
    label_eindex[i]->setStyleSheet("QLabel {color : #ffffff;}");
    thumbnailImage[i]->setStyleSheet("background-color: rgb(224,224,224);");
    QCustomPlot* plot = customPlot[i];
    plot->setBackground(QBrush(kPanelBlue));
    plot->xAxis->setTickLabelColor(Qt::white);
    plot->xAxis->setTickPen(QPen(Qt::white));
    plot->xAxis->setBasePen(QPen(Qt::white));
    plot->replot();
  }
}

void OptimizedDialog::tempPrintValue()
{
  const std::string slashes(56, '/');
  for (std::size_t i = 0; i < costA.size(); ++i)
    diagnostic(lcUi(), "cost_thicknessRigionLength[%d] : %.4f\n", int(i), costA[i]);
  diagnostic(lcUi(), "%s\n", slashes.c_str());
  for (std::size_t i = 0; i < costB.size(); ++i)
    diagnostic(lcUi(), "cost_overhangLength[%d] : %.4f\n", int(i), costB[i]);
  diagnostic(lcUi(), "%s\n", slashes.c_str());
  for (std::size_t i = 0; i < costC.size(); ++i)
    diagnostic(lcUi(), "cost_supportFilamentLength[%d] : %.4f\n", int(i), costC[i]);
  diagnostic(lcUi(), "%s\n", slashes.c_str());
}

// Also false without a window, which keeps the callers from using a null searchHost.
bool OptimizedDialog::sceneHasModels() const { return searchHost && !searchHost->scene().volumes.empty(); }

int OptimizedDialog::selectedIndex() const
{
  // Looked up at each call, so the search takes the model selected at the moment Analyze is
  // pressed.
  const Viewer* viewer = parentWidget() ? parentWidget()->findChild<Viewer*>() : nullptr;
  return viewer ? viewer->selectedVolume : -1;
}

void OptimizedDialog::optimizedStart()
{
  if (!sceneHasModels()) return;
  const double supportAngle = searchHost->commonProfile().support_angle.value;
  const double nozzle = searchHost->commonProfile().nozzle_size.value;
  if (!printOptimum.optimize(searchHost, selectedIndex(), supportAngle, nozzle)) {
    // A cancelled search leaves the model in the candidate it was measuring; candidate 0
    // is the saved orientation itself.
    printOptimum.rotateModelSelected(0);
    return;
  }

  for (std::size_t i = 0; i < thumbnailImage.size() && i < printOptimum.thumbnails.size(); ++i) {
    const QImage& image = printOptimum.thumbnails[i];
    // A missing image clears the label, so that no thumbnail from an earlier search remains.
    thumbnailImage[i]->setPixmap(image.isNull()
                                     ? QPixmap()
                                     : QPixmap::fromImage(image.scaled(thumbnailImage[i]->size(), Qt::IgnoreAspectRatio,
                                                                       Qt::FastTransformation)));
  }
  costA = printOptimum.cost_thicknessRigionLength;
  costB = printOptimum.cost_overhangLength;
  costC = printOptimum.cost_supportFilamentLength;
  normalizedA = calLinearNormalizationInverse(costA);
  normalizedB = calLinearNormalizationInverse(costB);
  normalizedC = calLinearNormalizationInverse(costC);
  // Needs all three normalized lists complete, because each index uses the deviation over the
  // whole list and not just its own entry.
  for (std::size_t i = 0; i < evaluationIndex.size(); ++i) evaluationIndex[i] = getEvaluationIndex(static_cast<int>(i));

  tempPrintValue();
  plotEindex();
  for (QPushButton* button : pushButton_select) button->show();
  // Must come before the highlight, which looks for the rank stored here.
  setRank(evaluationIndex);
  setGroupBoxHighlight();
}

void OptimizedDialog::selectButtonSend()
{
  if (!sceneHasModels()) return;
  // All Select buttons share this slot; the position of the sender in the list is the candidate
  // number. A call from elsewhere finds no button and changes nothing.
  const auto it = std::find(pushButton_select.begin(), pushButton_select.end(), sender());
  if (it == pushButton_select.end()) return;
  printOptimum.rotateModelSelected(static_cast<int>(it - pushButton_select.begin()));
  close();
}

void OptimizedDialog::mousePressEvent(QMouseEvent* event) { DialogPlacement::recordPress(event, &pressX, &pressY); }

void OptimizedDialog::mouseMoveEvent(QMouseEvent* event) { DialogPlacement::drag(this, event, pressX, pressY); }

void OptimizedDialog::showEvent(QShowEvent*)
{
  QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
  if (!window) return;
  // Centred on the window, then shifted 30 pixels right: a window at x 100 and 1000 wide puts a
  // 600 wide dialog at 100 + 500 - 300 + 30 = 330.
  move(window->x() + window->width() / 2 - width() / 2 + 30, window->y() + window->height() / 2 - height() / 2);
}
