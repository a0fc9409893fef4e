#pragma once

#include "model/PrintOptimum.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class OptimizedDialog;
}

class QCPBars;
class QCustomPlot;
class QFrame;
class QLabel;
class QPushButton;
class WindowHost;

// Lets the user choose the print orientation of the selected model among six turns.
// Analyze runs the orientation search on the model; each candidate's panel then shows
// the model in that orientation, a bar chart of its three weighted costs (A thin region,
// B overhang, C support) and its rank by the evaluation index, the best panels
// highlighted. A panel's Select button applies its candidate and closes the dialog.
//
// It is modal and deletes itself when closed; the window stops taking file drops while
// it is open and gets them back when the dialog goes.
class OptimizedDialog : public QDialog {
  Q_OBJECT

public:
  // host is the window (the parent) whose selected model the search turns; null: the
  // dialog has no model to search.
  OptimizedDialog(QWidget* parent, WindowHost* host);
  ~OptimizedDialog() override;

  // Each cost rescaled to 1 - (v - min) / (max - min) + 0.1 (the smallest 1.1, the
  // largest 0.1); all 0 when the values are equal.
  static std::vector<double> calLinearNormalizationInverse(const std::vector<double>& values);
  // The same without the inversion: (v - min) / (max - min) + 0.1.
  static std::vector<double> calLinearNormalization(const std::vector<double>& values);
  // Population standard deviation; 0 for an empty list.
  static double getStandardDeviation(const std::vector<double>& values);
  static double getMinValue_vector(const std::vector<double>& values);
  static double getMaxValue_vector(const std::vector<double>& values);
  // Index of the first largest value; -1 for an empty list.
  static int getMaxIndex_vector(const std::vector<double>& values);
  // Per candidate the position of its index in the list sorted from the highest, counted
  // from 1; equal indices share the better rank.
  static std::vector<int> ranks(const std::vector<double>& indices);

  // A candidate's rescaled cost of one kind (0 A, 1 B, 2 C) times that list's deviation;
  // 0 for another kind.
  double getNormalValuewithSTDEV(int index, int kind) const;
  // The mean of the three weighted costs of a candidate.
  double getEvaluationIndex(int index) const;

  void initPlot();
  void plotEindex();
  void setRank(std::vector<double> indices);
  void initGroupBoxHighlight();
  void setGroupBoxHighlight();
  // Writes the raw costs to standard output.
  void tempPrintValue();

  PrintOptimum printOptimum;  // the search and its results, as long as the dialog lives

public slots:
  void optimizedStart();
  void selectButtonSend();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // Sets up a chart's x axis (A, B and C at 1, 2 and 3) and hides its y axis.
  static void setAxes(QCustomPlot* plot, double valueRange);
  // The model the search runs on: the one selected in the 3D view; -1 for none.
  int selectedIndex() const;
  bool sceneHasModels() const;

  std::unique_ptr<Ui::OptimizedDialog> ui;
  WindowHost* mainWindow = nullptr;             // the window; not owned
  std::unique_ptr<PrintOptimum::Host> ownHost;  // the search's way into the window
  PrintOptimum::Host* searchHost = nullptr;     // ownHost; null without a window
  int pressX = 0;                               // where the last press grabbed the dialog, its own pixels
  int pressY = 0;
  std::vector<QLabel*> label_eindex;
  std::vector<QFrame*> direction;
  std::vector<QLabel*> thumbnailImage;
  std::vector<QPushButton*> pushButton_select;
  std::vector<QCustomPlot*> customPlot;
  std::vector<double> normalizedA;  // A', B', C' per candidate
  std::vector<double> normalizedB;
  std::vector<double> normalizedC;
  std::vector<double> costA;  // raw costs per candidate: thin region, overhang, support
  std::vector<double> costB;
  std::vector<double> costC;
  std::vector<double> evaluationIndex;  // E per candidate
};
