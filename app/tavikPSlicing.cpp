// The main window's slicing: the checks before a slice, the split of models made of
// several materials and the merge back, the layer-change lists, the printing area, and
// what the window shows once a job is sliced (layer view, print summary, warnings).
#include "app/tavikP.h"

#include "common/AppInfo.h"
#include "common/Diagnostics.h"
#include "common/FileReplacement.h"
#include "common/Generals.h"
#include "common/Logger.h"
#include "common/Messages.h"
#include "common/PathFinder.h"
#include "common/ProgramEnd.h"
#include "common/ProgressBox.h"
#include "common/commonDialog.h"
#include "engine/SliceSequence.h"
#include "engine/gcode/GCodeReader.h"
#include "model/OctreeNode.h"
#include "model/PrintingArea.h"
#include "profile/ConfigSettings.h"
#include "profile/Profile.h"
#include "ui/dialogs/ColoredLayerDialog.h"
#include "ui/dialogs/IconDialog.h"
#include "ui/dialogs/SlicingProgressDialog.h"
#include "ui/dialogs/Switch.h"
#include "ui/printers/SelectCartridgeDialog.h"
#include "view/Viewer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>

namespace {

QString materialOf(const std::vector<SliceProfile>& profiles, std::size_t index)
{
  return index < profiles.size() ? profiles[index].filament_material : QString();
}

enum class CopyOutcome { Copied, Cancelled, NoSource, Failed };

// How a copy ended. Failed: `cause` is the errno of why. Written in place and not copied:
// `keptCopy` names the file that keeps the old content when it could not be put back,
// and `restoreCause` is the errno of why.
struct CopyResult {
  CopyOutcome outcome = CopyOutcome::Failed;
  int cause = 0;
  bool existed = false;  // the target existed before the copy
  QString keptCopy;
  int restoreCause = 0;
};

// Copies `source` over `target` in 1024-byte blocks while `progress` follows the share
// copied and offers Cancel, which is heard until the new file replaces the old one: also
// while the copy is written out to the disk, which may take longer than the copy.
CopyResult copyWithProgress(const char* source, const QString& target, ProgressBox& progress,
                            const FileReplacement::Answer* answer)
{
  diagnostic(lcApp(), "copy_file!\n");
  std::FILE* in = std::fopen(source, "rb");
  if (!in) {
    diagnosticError("Check the source file : (%s)\n", source);
    CopyResult result;
    result.outcome = CopyOutcome::NoSource;
    return result;
  }
  const int size = tavikP::getFileSize(in);
  diagnostic(lcApp(), "file size = %d\n", size);
  // Written beside the target and renamed over it only when whole, so that a failed or
  // cancelled save leaves an existing file as it was; in a folder where the user may
  // write the file but not replace it, written in place as it always was there, with its
  // old content put back when the copy does not end.
  FileReplacement out(target, FileReplacement::Fallback::InPlaceWhenRefused, answer);
  const auto ended = [&out](CopyOutcome outcome, int cause) {
    if (outcome != CopyOutcome::Copied) out.discard();
    return CopyResult{outcome, cause, out.existed(), out.keptCopy(), out.restoreErrorCode()};
  };
  if (!out.open()) {
    std::fclose(in);
    diagnosticError("Check the destination file : (%s)\n", target.toUtf8().constData());
    return ended(CopyOutcome::Failed, out.errorCode());
  }
  char block[1024];
  qint64 total = 0;
  bool written = true;
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, in);
    if (got == 0) break;
    if (!out.write(block, static_cast<qint64>(got))) {
      written = false;
      break;
    }
    total += static_cast<qint64>(got);
    // A file that grew, or could not be measured, must not push the bar past its end.
    if (size > 0) progress.setValue(static_cast<int>(std::min(1.0, static_cast<double>(total) / size) * 100));
    if (progress.wasCanceled()) {
      std::fclose(in);
      return ended(CopyOutcome::Cancelled, 0);
    }
  }
  const bool readWhole = std::ferror(in) == 0;
  std::fclose(in);
  if (!readWhole) return ended(CopyOutcome::Failed, EIO);
  if (!written || !out.finish()) return ended(CopyOutcome::Failed, out.errorCode());
  if (progress.look()) return ended(CopyOutcome::Cancelled, 0);
  progress.refuseCancel();
  if (!out.commit()) return ended(CopyOutcome::Failed, out.errorCode());
  return ended(CopyOutcome::Copied, 0);
}

}  // namespace

bool tavikP::Slice()
{
  if (doc.dataStorage.volumes.empty()) return false;
  // The one writer of the flag: set for the whole slice, the thumbnail included (the view
  // leaves the file names out of it), and cleared on every way out.
  doc.setSlicing(true);
  const auto sliceEnds = qScopeGuard([this] { doc.setSlicing(false); });

  if (!validateMaterialCombination(&doc.sliceProfiles)) {
    alert(this, tr("msg_diffMaterial").arg(materialOf(doc.sliceProfiles, 0), materialOf(doc.sliceProfiles, 1)));
    if (ui.layerViewer->isChecked()) setNormalViewerMode();
    return false;
  }

  // A value the slice refuses is named before the placement check, which takes its
  // margins from the same settings.
  if (!SliceSequence::settingsUsable(*this, doc)) {
    if (ui.layerViewer->isChecked()) setNormalViewerMode();
    return false;
  }
  // A model outside the printable area refuses the slice. Its pieces after the split
  // carry no placement check of their own, so the flags are read before splitting.
  const bool outside = anyModelOutOfRange();
  const QString outsideMessage = outside ? outOfRangeMessage() : QString();
  SplitAllBeforeSlicing();
  Logger::GetInstance() << ">>> Slicing start..." << std::endl;
  qCDebug(lcApp) << "slicing start";
  if (outside) {
    alert(this, outsideMessage);
    setNormalViewerMode();
    MergingAllAfterSlicing();
    return false;
  }
  QFile::remove(processor.finalGCodePath);
  qCDebug(lcApp) << "slicing 1";

  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < static_cast<int>(doc.dataStorage.volumes.size()); ++i) update_VBO_to_Volume(i);
  doc.dataStorage.updateDataChange();
  diagnostic(lcApp(), "time for update_VBO_to_Volume_All() : %d ms\n", static_cast<int>(timer.elapsed()));

  volumesOverlap = isVolumeOverlap();
  for (Volume& volume : doc.dataStorage.volumes) std::vector<FPoint3>().swap(volume.worldPoints);
  diagnostic(lcApp(), "m_VolumeOverlapCheck : %d\n", volumesOverlap ? 1 : 0);

  const std::clock_t start = std::clock();
  // The header's picture of the job; without one the header simply carries none, and not
  // the picture of an earlier job.
  if (!ui.viewer->saveThumbnail(Profile::machineProfile.thumbnail_image_width.value,
                                Profile::machineProfile.thumbnail_image_height.value)) {
    Logger::GetInstance() << "thumbnail could not be made" << std::endl;
    QFile::remove(jobPicture());
  }
  qCDebug(lcApp) << "slicing 2";

  if (coloredLayerSwitchOn()) {
    doc.pauseLayerList = generatePauseListFromColoredLayerList(doc.coloredLayerList);
    doc.cartridgeLayerList = generateCartridgeLayerList(doc.coloredLayerList, doc.pauseLayerList);
  }

  // Settings, every stage, the layer G-code and the final file run as the headless
  // driver runs them, so that both write the same file for the same scene.
  SliceSequence sequence(*this, doc, processor);
  bool sliced = false;
  {
    // One box for every stage: a Cancel pressed between two stages, or at a stage's last
    // value, is kept for the next look, and the last look comes once every stage is done.
    SlicingProgressDialog progress(this);
    sliced = sequence.run(doc.configs);
    if (sliced && progress.look()) {
      Logger::GetInstance() << ">>> Slicing cancelled after its last stage" << std::endl;
      QFile::remove(processor.finalGCodePath);
      sliced = false;
    }
  }
  std::fflush(stdout);
  if (!sliced) {
    qCDebug(lcApp) << "slicing 3-1";
    if (ProgramEnd::ending()) Logger::GetInstance() << ">>> Slicing stopped: the program ends" << std::endl;
    MergingAllAfterSlicing();
    return false;
  }
  diagnostic(lcApp(), "processing time : %lf sec\n", static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);

  updateLayerViewerAfterSlicing();
  qCDebug(lcApp) << "slicing 20";
  Logger::GetInstance() << ">>> Slicing end..." << std::endl;
  MergingAllAfterSlicing();
  return true;
}

QString tavikP::outOfRangeMessage()
{
  std::vector<bool> flags;
  for (const Volume& model : doc.dataStorage.volumes) flags.push_back(model.vbo.outOfRange);
  const std::vector<ConfigSettings> kept = doc.configs;
  // The view's own check, with or without what is printed around the models: the skirt,
  // brim and raft reach no farther out without their lines and margin, the support spreads
  // no wider without its expansion.
  const auto allInside = [&](bool adhesion, bool support) {
    doc.configs = kept;
    for (ConfigSettings& config : doc.configs) {
      if (!adhesion) {
        config.skirtLineCount = 0;
        config.raftMargin = 0;
      }
      if (!support) config.supportHorizontalExpansion = 0;
    }
    bool inside = true;
    for (Volume& model : doc.dataStorage.volumes) inside = ui.viewer->checkVolumeRange(&model.vbo) == 1 && inside;
    return inside;
  };
  const bool insideWithout = allInside(false, false);
  const bool insideWith = allInside(true, true);
  // The adhesion is named when it alone already reaches past the plate, else the support.
  const bool adhesionOff = !allInside(true, false);
  doc.configs = kept;
  std::size_t i = 0;
  for (Volume& model : doc.dataStorage.volumes) model.vbo.outOfRange = flags[i++];
  if (!insideWithout || insideWith) return tr("MainMsgB");
  FFFProcessor::OffPlate around = FFFProcessor::OffPlate::Support;
  if (adhesionOff) switch (doc.commonProfile.platform_adhesion.value) {
    case codeOf(AdhesionType::Skirt):
      around = FFFProcessor::OffPlate::Skirt;
      break;
    case codeOf(AdhesionType::Brim):
      around = FFFProcessor::OffPlate::Brim;
      break;
    case codeOf(AdhesionType::Raft):
      around = FFFProcessor::OffPlate::Raft;
      break;
    default:
      break;
  }
  return FFFProcessor::offPlateMessage(around, doc.commonProfile);
}

bool tavikP::validateMaterialCombination(const std::vector<SliceProfile>* profiles)
{
  if (profiles->size() < 2 || ui.actionReplication_Print->isChecked()) return true;
  if (getUsedCartIdx(doc.commonProfile).size() < 2) return true;
  const QString first = materialOf(*profiles, 0);
  const QString second = materialOf(*profiles, 1);
  switch (Generals::checkMaterialCombination(first, second)) {
    case 0:
      return true;
    case 1:
      alert(this, tr("msg_difficultCombination").arg(first, second));
      return true;
    default:
      return false;
  }
}

namespace {

// Moves a model to the end of the list with its GPU copy. A moved view object would
// lose its buffers, and rebuilding a large model's buffers would only cost time, as the
// mesh stays as it was.
struct GpuCopyState {
  bool meshChanged = false;
  bool rebound = false;
};

GpuCopyState moveKeepingGpuCopy(std::list<Volume>& list, Volume& model)
{
  VboVolume view;
  view = model.vbo;  // shares the buffer handles and what waits for upload
  list.push_back(std::move(model));
  list.back().vbo = view;
  return {view.meshChanged, view.rebound};
}

// After init() rebound the model, what was out of date before the move stays so, and
// nothing else is.
void keepGpuCopy(Volume& volume, const GpuCopyState& state)
{
  volume.vbo.meshChanged = state.meshChanged;
  volume.vbo.rebound = state.rebound;
}

}  // namespace

void tavikP::SplitAllBeforeSlicing()
{
  QElapsedTimer timer;
  timer.start();
  splitVolumeIndices.clear();
  splitVolumeCounts.clear();
  std::list<Volume> pieces;
  std::vector<std::optional<GpuCopyState>> kept;  // per piece: taken over, with its GPU copy
  for (Volume& model : doc.dataStorage.volumes) {
    splitVolumeIndices.push_back(static_cast<int>(pieces.size()));
    if (model.parts.size() == 1) {
      splitVolumeCounts.push_back(1);
      kept.push_back(moveKeepingGpuCopy(pieces, model));
      continue;
    }
    std::vector<Volume> made = splitVolume_onlyMaterial(&model);
    for (Volume& piece : made) {
      model.vbo.copyTransform(&piece.vbo);
      piece.vbo.boxCenter = model.vbo.boxCenter;
    }
    splitVolumeCounts.push_back(static_cast<int>(made.size()));
    for (Volume& piece : made) {
      pieces.push_back(std::move(piece));
      kept.emplace_back();
    }
  }
  doc.dataStorage.volumes = std::move(pieces);
  std::size_t i = 0;
  for (Volume& volume : doc.dataStorage.volumes) {
    // The piece keeps the centre of the model it came from, which leaves it exactly where
    // it lay inside that model.
    const QVector3D centre = volume.vbo.boxCenter;
    volume.init();
    volume.changed = false;
    volume.vbo.boxCenter = centre;
    const std::optional<GpuCopyState>& state = kept[i++];
    if (state)
      keepGpuCopy(volume, *state);
    else
      volume.vbo.updateBufferData();
  }
  diagnostic(lcApp(), "\nsplit before slicing time : %d ms\n\n", static_cast<int>(timer.elapsed()));
}

void tavikP::MergingAllAfterSlicing()
{
  QElapsedTimer timer;
  timer.start();
  std::vector<Volume*> scene;
  for (Volume& volume : doc.dataStorage.volumes) scene.push_back(&volume);
  std::list<Volume> merged;
  std::vector<std::optional<GpuCopyState>> kept;  // per model: taken back, with its GPU copy
  for (std::size_t k = 0; k < splitVolumeIndices.size() && k < splitVolumeCounts.size(); ++k) {
    const int first = splitVolumeIndices[k];
    const int count = splitVolumeCounts[k];
    if (first < 0 || count < 1 || first + count > static_cast<int>(scene.size())) continue;
    Volume* head = scene[static_cast<std::size_t>(first)];
    mergingVolumes(std::vector<Volume*>(scene.begin() + first, scene.begin() + first + count));
    if (count > 1) {
      merged.push_back(std::move(*head));
      kept.emplace_back();
    } else {
      kept.push_back(moveKeepingGpuCopy(merged, *head));
    }
  }
  doc.dataStorage.volumes = std::move(merged);
  std::size_t i = 0;
  for (Volume& volume : doc.dataStorage.volumes) {
    volume.init();
    volume.changed = false;
    if (const std::optional<GpuCopyState>& state = kept[i++]) keepGpuCopy(volume, *state);
  }
  diagnostic(lcApp(), "merging after slicing time : %d ms\n", static_cast<int>(timer.elapsed()));
}

bool tavikP::isVolumeOverlap()
{
  if (doc.dataStorage.volumes.size() < 2) return false;
  QElapsedTimer timer;
  timer.start();
  OctreeNode root;
  root.setModels_maxError(doc.dataStorage.volumes, 1.0, true);
  root.buildTree();
  root.getCriticalNodes();
  diagnostic(lcApp(), "overlap checking time : %d ms\n", static_cast<int>(timer.elapsed()));
  return !root.criticalNodes.empty();
}

std::vector<int> tavikP::generatePauseListFromColoredLayerList(std::vector<ColoredLayer> list)
{
  std::vector<int> pauses;
  for (const ColoredLayer& entry : list)
    if (entry.cartIdx == -1) pauses.push_back(entry.layerNr);
  return pauses;
}

std::vector<ColoredLayer> tavikP::generateCartridgeLayerList(std::vector<ColoredLayer> list, std::vector<int> pauses)
{
  if (pauses.empty()) return doc.coloredLayerList;
  std::vector<ColoredLayer> cartridges;
  for (const ColoredLayer& entry : list)
    if (std::find(pauses.begin(), pauses.end(), entry.layerNr) == pauses.end()) cartridges.push_back(entry);
  return cartridges;
}

std::vector<bool> tavikP::getUsedCartridgeStateFromSlicing()
{
  const int count = std::max(getCartridgeCountTotal(), 0);
  std::vector<bool> used(static_cast<std::size_t>(count), false);
  for (int i = 0; i < count; ++i) used[static_cast<std::size_t>(i)] = processor.gcode.getTotalFilamentUsed(i) != 0;
  return used;
}

void tavikP::getUsedCartridgeStateFromIndex()
{
  doc.markUsedCartridges(getCartridgeCountTotal(), coloredLayerSwitchOn(), replicationPrintChecked());
}

void tavikP::modelExtent(QVector2D& low, QVector2D& high)
{
  low = QVector2D(999, 999);
  high = QVector2D(0, 0);
  // The extent of a model's footprint hull is that of its placed points; building the
  // hulls themselves took tens of milliseconds of every slice of a large model.
  for (const Volume& model : doc.dataStorage.volumes) {
    if (model.vbo.outOfRange) continue;
    QVector2D modelLow;
    QVector2D modelHigh;
    if (!model.vbo.calc_extent_xy(modelLow, modelHigh)) continue;
    low = QVector2D(std::min(low.x(), modelLow.x()), std::min(low.y(), modelLow.y()));
    high = QVector2D(std::max(high.x(), modelHigh.x()), std::max(high.y(), modelHigh.y()));
  }
}

QVector2D tavikP::calculateMinPointOfModel()
{
  QVector2D low;
  QVector2D high;
  modelExtent(low, high);
  return low;
}

QVector2D tavikP::calculateMaxPointOfModel()
{
  QVector2D low;
  QVector2D high;
  modelExtent(low, high);
  return high;
}

void tavikP::calculatePrintingArea(int mode)
{
  QVector2D low;
  QVector2D high;
  modelExtent(low, high);
  const PlateExtent models{low.x(), high.x(), low.y(), high.y()};
  const int skirtLines = doc.configs.empty() ? 0 : doc.configs.front().skirtLineCount;
  const PlateExtent area = printingAreaOf(models, doc.dataStorage, mode, skirtLines);
  doc.printingArea[0] = area.xMin;
  doc.printingArea[1] = area.xMax;
  doc.printingArea[2] = area.yMin;
  doc.printingArea[3] = area.yMax;
}

void tavikP::resetColoredLayer() { doc.coloredLayerList = {ColoredLayer(-10, 0), ColoredLayer(10000, 0)}; }

// --- After slicing ---

void tavikP::setLayerViewerMode()
{
  deleteControlDialog();
  closeSidePanels();
  if (!ui.layerViewer->isChecked()) {
    setViewerButton(ui.layerViewer);
    return;
  }
  QPushButton* fallback = ui.normalViewer->isChecked() ? ui.normalViewer
                          : ui.editViewer->isChecked() ? ui.editViewer
                                                       : ui.layerViewer;
  if (!doc.dataStorage.volumes.empty() && Slice()) {
    setViewerButton(ui.layerViewer);
    showSliceWarnings();
    ui.viewer->update();
  } else {
    setViewerButton(fallback);
  }
}

void tavikP::showSliceWarnings()
{
  if (processor.raftPathTooShort) showWarningAboutModel_RaftPathLength();
  if (processor.thinPartFound)
    showWarningAboutModel_Thin_Overhang(hideThinOverhangWarning, processor.overhangFound ? 0 : 1);
  else if (processor.overhangFound)
    showWarningAboutModel_Thin_Overhang(hideThinOverhangWarning, 2);
}

bool tavikP::resliceLayerView()
{
  // Without models there is nothing to slice, and a G-code file on show stays.
  if (doc.dataStorage.volumes.empty()) return false;
  if (Slice()) return true;
  // The slice removed the last job's file before it failed: the preview and summary on
  // show belong to nothing that can be saved or printed any more.
  if (ui.layerViewer->isChecked()) setNormalViewerMode();
  return false;
}

void tavikP::updateLayerViewerAfterSlicing()
{
  const int layers = static_cast<int>(ui.viewer->vboPath.layers.size());
  qCDebug(lcApp) << "slicing 11";
  diagnostic(lcApp(), "layer  : %d\n", layers);
  qCDebug(lcApp) << "slicing 12";
  ui.viewer->SetLayer(layers);
  ui.layerSlider->setMinimum(1);
  ui.layerSlider->setMaximum(layers);
  ui.layerSlider->setValue(layers);
  ui.MaxLayerNo->setText(QString::number(layers));
  qCDebug(lcApp) << "slicing 13";
  ui.viewer->calc_PathOffset();
  qCDebug(lcApp) << "slicing 14";
  ui.viewer->update();
  qCDebug(lcApp) << "slicing 15";
  ui.actionSave_GCode->setEnabled(true);
  qCDebug(lcApp) << "slicing 16";
  setPrintString(processor.filamentPerCartridge, processor.massPerCartridge);
}

QString tavikP::printSummary(double seconds, const std::vector<bool>& used, int count,
                             const std::vector<double>& filament, const std::vector<double>& mass, bool replication,
                             bool* oneLine)
{
  const long long total = static_cast<long long>(seconds);
  const long long hours = total / 3600;
  const long long minutes = (total % 3600) / 60;
  QString text;
  if (hours > 0) text += QString::number(hours) + tr("hr") + QLatin1Char(' ');
  text += QString::number(minutes) + tr("min") + QStringLiteral("  ");

  *oneLine = true;
  bool breakPending = false;
  const auto entry = [&](int number, const QString& metres, const QString& grams, double massValue) {
    if (text.endsWith(tr("gram")) || breakPending) {
      text += QLatin1Char('\n');
      *oneLine = false;
      breakPending = false;
    }
    text += tr("Cartridge") + QStringLiteral("(%1) : ").arg(number) + metres + tr("meter");
    if (massValue > 0)
      text += QLatin1Char(' ') + grams + tr("gram");
    else
      breakPending = true;
  };
  for (int i = 1; i <= count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const bool flag = k < used.size() && used[k];
    const double length = k < filament.size() ? filament[k] : 0.0;
    const double grams = k < mass.size() ? mass[k] : 0.0;
    if (!flag || length == 0) continue;
    const QString metresText = QString::asprintf("%.2f", length / 1000);
    const QString gramsText = QString::asprintf("%.1f", grams);
    diagnostic(lcApp(), "tempCartridgeFilamentMass:%g\n", grams);
    entry(i, metresText, gramsText, grams);
    if (replication) entry(i + 1, metresText, gramsText, grams);
  }
  return text;
}

void tavikP::setPrintString(std::vector<double> filament, std::vector<double> mass)
{
  const double seconds = doc.isLoadingGCode() ? doc.gcodeFile.gcodePrintTime : processor.gcode.getTotalPrintTime();
  if (seconds == 0) return;
  const int count = doc.isLoadingGCode() ? doc.gcodeFile.gcodeCartridgeCount : getCartridgeCountTotal();
  const std::vector<bool> used =
      doc.isLoadingGCode() ? doc.gcodeFile.gcodeUsedCartridges : getUsedCartridgeStateFromSlicing();
  bool oneLine = true;
  const QString text =
      printSummary(seconds, used, count, filament, mass, ui.actionReplication_Print->isChecked(), &oneLine);
  printStringPoints = oneLine ? 12 : 10;
  ui.printString->setText(text);
  fitPrintString();
  qCDebug(lcApp) << "slicing 19";
  Logger::GetInstance() << ">>> print info : " << text.toStdString() << std::endl;
}

void tavikP::fitPrintString()
{
  QFont font(QStringLiteral("Liberation Sans"));
  font.setWeight(75);
  font.setPointSize(printStringPoints);
  // The bar is about two lines of 10 points high, and at the window's opening size
  // narrower than a long summary, which the label then wraps: the font shrinks until the
  // wrapped text fits, or no top line would be left whole.
  const QString text = ui.printString->text();
  const QRect room = ui.printString->contentsRect();
  const int width = room.width() - std::max(ui.printString->indent(), 0);
  // The height the wrapped text takes, with the lines as tall as the fonts that draw
  // them: Korean, Chinese and Japanese characters come from fonts with taller lines.
  const auto height = [&](const QFont& f) {
    return QFontMetrics(f).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
  };
  while (!text.isEmpty() && width > 0 && font.pointSize() > 8 && height(font) > room.height())
    font.setPointSize(font.pointSize() - 1);
  ui.printString->setFont(font);
}

void tavikP::showWarningAboutModel_Thin_Overhang(bool hidden, int kind)
{
  if (hidden) return;
  QString message;
  if (kind == 0)
    message = tr("MainMsgT") + QLatin1Char('\n') + tr("MainMsgV");
  else if (kind == 1)
    message = tr("MainMsgT");
  else if (kind == 2)
    message = tr("MainMsgV");
  commonDialog warning(this);
  warning.setCheckbox(true, tr("MainMsgU"), true);
  setMessage(warning, MessageKind::Warning, message, MessageButton::Ok);
  warning.exec();
  hideThinOverhangWarning = warning.checkboxState;
}

void tavikP::showWarningAboutModel_RaftPathLength()
{
  commonDialog warning(this);
  warning.setFixedSize(500, 180);
  setMessage(warning, MessageKind::Warning, tr("MainMsg_SlicingRaftPathWarning"), MessageButton::Ok);
  warning.exec();
}

QString tavikP::jobPicture() const
{
  return PathFinder::FilePathInApplictionDataLocationDirectory(QStringLiteral("Thumbnail.png"));
}

// --- G-code files ---

void tavikP::SaveGCode()
{
  if (anyModelOutOfRange()) {
    alert(this, tr("MainMsgB"));
    return;
  }
  QString question;
  if (!getProps(QStringLiteral("emailAddress")).isEmpty() && Profile::machineProfile.has_web_camera.value)
    question = QStringLiteral("- ") + tr("MainMsgZ") + QLatin1Char('\n');
  question += tr("MainMsgW");
  if (!ask(this, question)) return;

  const QString model = proposedSaveName();
  const QString proposal = model.isEmpty() ? QString() : model + QStringLiteral(".gcode");
  // The dialog's own question about an existing file would come before the suffix is
  // added; the window asks about the file that will be written.
  QString chosen =
      QFileDialog::getSaveFileName(this, tr("Save G-code"), proposal, QStringLiteral("gcode type(*.gcode)"), nullptr,
                                   QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  if (chosen.isEmpty()) return;
  // A suffix that the printer takes for G-code stays; any other name gets ".gcode".
  if (!engine::GCodeReader::isGCodeName(chosen)) chosen = withSuffix(chosen, QStringLiteral("gcode"));
  std::vector<FileReplacement::Answer> answers;
  if (!mayReplace({chosen}, tr("MainMsg_SaveGCode_Fail"), &answers, FileReplacement::Fallback::InPlaceWhenRefused))
    return;
  Logger::GetInstance() << ">>> SaveGCode() - " << chosen.toStdString() << std::endl;

  bool sliced = false;
  if (ui.viewer->vboPath.layers.empty() || !ui.layerViewer->isChecked()) {
    if (!Slice()) return;
    setLayerViewerMode();
    sliced = true;
  }
  // The slice may take long; the answer still holds only for the file it named.
  if (copyFileWithProgress(processor.finalGCodePath.toUtf8().constData(), chosen.toUtf8().constData(),
                           &answers.front())) {
    tell(this, MessageKind::Information, tr("MainMsgA"));
  } else if (sliced) {
    setNormalViewUI();
  }
}

bool tavikP::copyFileWithProgress(const char* source, const char* destination, const FileReplacement::Answer* answer)
{
  const QString target = QString::fromUtf8(destination);
  CopyResult result;
  {
    // The box is gone before the result is told: a message under a stale progress box
    // would take the user's first Enter to the box.
    ProgressBox progress(this, AppInfo::getAppName(), QObject::tr("Saving G-code.."));
    result = copyWithProgress(source, target, progress, answer);
  }
  const QString shownTarget = QDir::toNativeSeparators(target);
  // A file written in place that lost its old content must say where that content is,
  // whether the save failed or was cancelled.
  const QString notRestored =
      result.keptCopy.isEmpty() ? QString()
                                : tr("MainMsg_SaveGCode_NotRestored")
                                      .arg(shownTarget, fileErrorCause(result.restoreCause),
                                           QDir::toNativeSeparators(result.keptCopy));
  switch (result.outcome) {
    case CopyOutcome::Copied:
      return true;
    case CopyOutcome::Cancelled:
      if (!notRestored.isEmpty()) tell(this, MessageKind::Warning, notRestored);
      return false;
    case CopyOutcome::NoSource:
      // Nothing would be written; the user must not be left believing the job was saved.
      tell(this, MessageKind::Warning, tr("MainMsg_SaveGCode_NoSource"));
      return false;
    case CopyOutcome::Failed:
      break;
  }
  // A save that silently fails would let the user believe the job is on disk.
  QString text = tr("MainMsg_SaveGCode_Fail").arg(shownTarget, fileErrorCause(result.cause));
  // A file that another save writes now, or that another program changed or put there,
  // is not as it was, though this save did not touch it.
  if (!notRestored.isEmpty())
    text += QLatin1Char('\n') + notRestored;
  else if (result.existed && !FileReplacement::changedElsewhere(result.cause))
    text += QLatin1Char('\n') + tr("MainMsg_SaveGCode_Unchanged");
  tell(this, MessageKind::Warning, text);
  return false;
}

void tavikP::LoadPathfromGCode()
{
  const QString name = QFileDialog::getOpenFileName(this, tr("Open G-code"), QString(),
                                                    QStringLiteral("All supported formats (*.gcode);;G-code (*.gcode)"),
                                                    nullptr, QFileDialog::DontUseNativeDialog);
  if (!name.isEmpty()) LoadPathfromGCode(name);
}

void tavikP::LoadPathfromGCode(QString path)
{
  // A file that cannot be read, or that holds no moves to show, changes nothing: the
  // scene the user had stays.
  switch (engine::GCodeReader::inspect(path.toUtf8().constData())) {
    case engine::GCodeReader::Content::Unreadable:
      alert(this, tr("MainMsg_LoadGCode_Fail").arg(QFileInfo(path).fileName()));
      return;
    case engine::GCodeReader::Content::NoMoves:
      alert(this, tr("MainMsg_LoadGCode_NoMoves").arg(QFileInfo(path).fileName()));
      return;
    case engine::GCodeReader::Content::Moves:
      break;
  }

  ui.printString->clear();
  processor.deleteVolumeAll();
  ui.viewer->vboPath.clear();
  doc.setGCodeFileState(JobDocument::GCodeFileState::Reading);
  doc.gcodeFile.gcodeReplicationPrint = false;
  doc.gcodeFilePath = path;
  if (!processor.loadPathfromGCode(path.toUtf8().constData())) {
    doc.setGCodeFileState(JobDocument::GCodeFileState::None);
    doc.gcodeFilePath.clear();
    alert(this, tr("MainMsg_LoadGCode_Fail").arg(QFileInfo(path).fileName()));
    return;
  }

  const int layers = static_cast<int>(ui.viewer->vboPath.layers.size());
  setLayerViewerMode();
  ui.layerSlider->setMinimum(1);
  ui.layerSlider->setMaximum(layers);
  ui.MaxLayerNo->setText(QString::number(layers));
  ui.layerSlider->setValue(layers);
  ui.viewer->calc_PathOffset();
  ui.settingIcon->disconnect();
  ui.settingIcon->setEnabled(false);
  doc.setGCodeFileState(JobDocument::GCodeFileState::Shown);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{ui.menuMode, ui.menuSetting, ui.menuAnalysis, ui.normalViewer, ui.editViewer})
    widget->setEnabled(false);
  for (QAction* action : {ui.actionNormal_Viewer, ui.actionEdit_Support, ui.actionSave_GCode})
    action->setEnabled(false);
  ui.actionReplication_Print->setChecked(false);
  ui.actionReplication_Print->setEnabled(false);
  ui.viewer->SetLayer(layers);
  setPrintString(doc.gcodeFile.gcodeFilament, doc.gcodeFile.gcodeMass);
  processor.filamentPerCartridge = doc.gcodeFile.gcodeFilament;
}
