// The main window's loading, saving and editing of models.
#include "app/tavikP.h"

#include "common/Diagnostics.h"
#include "common/Logger.h"
#include "common/Messages.h"
#include "common/ProgramEnd.h"
#include "common/ProgressBox.h"
#include "common/WorkWithProgress.h"
#include "engine/HeadlessHost.h"
#include "model/ModelIO.h"
#include "model/PlacedMesh.h"
#include "ui/dialogs/MultiplyDialog.h"
#include "ui/dialogs/VolumeAnalysisDialog.h"
#include "ui/dialogs/Switch.h"
#include "view/Viewer.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QProgressDialog>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

namespace {

// The smallest of refSize / size over the three axes; an axis of size 0 gives infinity.
double smallestRatio(VboVolume* volume, double refSize)
{
  const QVector3D size = volume->calc_size();
  double smallest = std::numeric_limits<double>::infinity();
  for (int axis = 0; axis < 3; ++axis)
    if (size[axis] > 0) smallest = std::min(smallest, refSize / size[axis]);
  return smallest;
}

}  // namespace

void tavikP::LoadModelFile()
{
  const QString filter = QStringLiteral(
      "All supported formats (*.ply *.obj *.stl *.amf );;\t\t\t\t\t  Stanford Polygon Library (*.ply);;"
      "\t\t\t\t\t  Object (*.obj) ;;\t\t\t\t\t  Stereolithography (*.stl) ;;"
      "\t\t\t\t\t  Additive Manufacturing File(*.amf)");
  const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Open 3D model"), QString(), filter, nullptr,
                                                          QFileDialog::DontUseNativeDialog);
  if (paths.isEmpty()) return;
  setNormalViewerMode();
  for (const QString& path : paths) {
    loadModelFile(path);
    Logger::GetInstance() << ">>> loadModelFile - " << path.toStdString() << std::endl;
  }
}

void tavikP::loadModelFile(QString path)
{
  if (path.isEmpty()) return;
  Logger::GetInstance() << "LoadModelFile : " << path.toStdString() << std::endl;
  ModelIO reader;
  std::vector<Volume> loaded;
  bool cancelled = false;
  bool read = false;
  {
    ProgressBox progress(this, QObject::tr("Model Loading.."), QObject::tr("Model Loading.."));
    connect(&reader, &ModelIO::fileMaxSize, &progress, &QProgressDialog::setMaximum);
    connect(&reader, &ModelIO::fileCurrentLocate, &progress, &ProgressBox::setValue);
    connect(&reader, &ModelIO::fileLoadingState, &progress, &QProgressDialog::setLabelText);
    connect(&progress, &QProgressDialog::canceled, &reader, &ModelIO::LoadCancel);
    QElapsedTimer timer;
    timer.start();
    read = reader.loadModel(path.toUtf8().constData(), loaded);
    diagnostic(lcApp(), "model loading time : %d ms\n", static_cast<int>(timer.elapsed()));
    disconnect(&reader, nullptr, &progress, nullptr);
    disconnect(&progress, nullptr, &reader, nullptr);
    // A Cancel pressed while the reader ended its last step is still one: nothing is
    // placed. Placing cannot stop, and its questions need the box gone.
    cancelled = progress.look();
    if (cancelled) read = false;
  }
  // The program's end stops the load as Cancel does; a model read whole just before it is
  // not placed either, as placing a large one takes seconds nobody waits for.
  if (ProgramEnd::ending()) {
    Logger::GetInstance() << ">>> Model loading stopped: the program ends" << std::endl;
    return;
  }
  if (!read) {
    // The user must learn that the file was not loaded, and why; a cancel needs no word.
    if (!cancelled)
      tell(this, MessageKind::Warning,
           tr("MainMsg_LoadModel_Fail").arg(QFileInfo(path).fileName(), reader.translatedError()));
    return;
  }
  // A sliced or opened G-code file on show no longer matches the scene.
  if (!ui.viewer->vboPath.layers.empty()) {
    ui.viewer->vboPath.clear();
    setNormalViewerMode();
  }
  for (Volume& model : loaded) {
    if (model.parts.size() > 1) {
      std::vector<Volume> pieces;
      int begin = 0;
      for (std::size_t k = 0; k < model.parts.size(); ++k) {
        const int end = model.parts[k].faceEnd;
        std::vector<int> faces;
        for (int f = begin; f < end; ++f) faces.push_back(f);
        begin = end;
        Volume piece = model.getPart(faces, static_cast<int>(k));
        const std::size_t before = piece.faces.size();
        piece.converting_PLY_STL_PLY();
        if (piece.faces.size() != before)
          diagnostic(lcApp(), "The number of facets is changed : %d -> %d\n", static_cast<int>(before),
                     static_cast<int>(piece.faces.size()));
        if (!piece.parts.empty()) piece.parts.front().fileName = path;
        pieces.push_back(std::move(piece));
      }
      model = pieces.front();
      for (std::size_t k = 1; k < pieces.size(); ++k) model.merging(&pieces[k]);
    }
    for (VolumePart& part : model.parts) part.fileName = path;
    doc.dataStorage.volumes.push_back(std::move(model));
    doc.dataStorage.volumes.back().init();

    const int n = static_cast<int>(doc.dataStorage.volumes.size());
    ui.viewer->selectVolume(n - 1);
    VboVolume* view = ui.viewer->getSelectedVolume();
    if (!view) continue;
    view->frame.setPosition(-1000, -1000, 0);
    ui.viewer->OnPlatform();
    if (n == 1)
      ui.viewer->BedCenter();
    else
      ui.viewer->arrangeSelectedVolume();
    autoScaling_maxSize(view, 500.0);
    autoScaling_inchToMM(view, 5.0);
    ui.viewer->OnPlatform();
    if (n == 1 && !replicationPrintChecked() && view->onlyMoved()) {
      // One file alone stands where the headless driver puts it: the same offset, so the
      // same micrometres and the same G-code.
      const Volume& placed = doc.dataStorage.volumes.back();
      const HeadlessHost::LoadedBox box = HeadlessHost::boxOf(placed);
      const FPoint3 middle = HeadlessHost::bedMiddle();
      const FPoint3 offset = HeadlessHost::bedOffset(box, middle.x - (box.high.x - box.low.x) / 2, middle.y);
      view->frame.setPosition(qglviewer::Vec(offset.x, offset.y, offset.z) +
                              qglviewer::Vec(view->boxCenter.x(), view->boxCenter.y(), view->boxCenter.z()));
      ui.viewer->checkVolumeRange(view);
    }
    view->referenceFrame.setPosition(view->frame.position());
    ui.viewer->selectVolume(n - 1);
  }
  doc.notifySceneChanged();
  setNormalViewUI();
  hideThinOverhangWarning = false;
}

void tavikP::autoScaling_maxSize(VboVolume* curV, double refSize)
{
  if (!curV || smallestRatio(curV, refSize) >= 1) return;
  const MessageAnswer answer =
      showMessage(this, MessageKind::Warning, tr("MainMsg_AutoScaling_TooLarge"), MessageButton::Ok);
  if (answer == MessageAnswer::Ok) ui.viewer->MaxSize(curV, false);
}

void tavikP::autoScaling_inchToMM(VboVolume* curV, double refSize)
{
  if (!curV || smallestRatio(curV, refSize) <= 1) return;
  if (ask(this, tr("MainMsg_AutoScaling_InchToMM"))) curV->setScale(25.4, 25.4, 25.4);
}

void tavikP::SaveModelFile()
{
  if (doc.dataStorage.volumes.empty()) {
    tell(this, MessageKind::Warning, tr("MainMsg_Warning_NoModelForSaving"));
    diagnostic(lcApp(), "no model!\n");
    return;
  }
  if (anyModelOutOfRange()) {
    tell(this, MessageKind::Warning, tr("MainMsgB"));
    return;
  }
  const QString proposal = proposedSaveName();
  const QString stlFilter = QStringLiteral("Stereolithography (*.stl) ");
  const QString amfFilter = QStringLiteral("Additive Manufacturing File (*.amf)");
  QString filter;
  isSavingModel = true;
  // The dialog's own question about an existing file would come before the suffix is
  // added and would miss the numbered files; the window asks once, about all of them.
  const QString typed =
      QFileDialog::getSaveFileName(this, tr("Save 3D model as"), proposal, stlFilter + QStringLiteral(";;") + amfFilter,
                                   &filter, QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  isSavingModel = false;
  if (typed.isEmpty()) return;
  // A suffix the user typed, in any case (part.AMF, UP.STL), names the format; any other
  // name is saved in the chosen filter's format with its suffix after the whole name, so
  // that the files asked about are the files written.
  const QString suffix = QFileInfo(typed).suffix();
  const bool amf = suffix.compare(QLatin1String("amf"), Qt::CaseInsensitive) == 0 ||
                   (suffix.compare(QLatin1String("stl"), Qt::CaseInsensitive) != 0 && filter == amfFilter);
  const QString name = withSuffix(typed, amf ? QStringLiteral("amf") : QStringLiteral("stl"));
  diagnostic(lcApp(), "Save Model : %s\n", name.toUtf8().constData());
  Logger::GetInstance() << "Save Model : " << name.toStdString() << std::endl;
  const QStringList targets =
      amf ? QStringList{name} : stlFileNames(name, static_cast<int>(doc.dataStorage.volumes.size()));
  std::vector<FileReplacement::Answer> answers;
  if (!mayReplace(targets, tr("MainMsg_SaveModel_Fail"), &answers)) return;
  bool saved = false;
  if (amf) {
    saved = saveAMF(name, &answers);
  } else {
    diagnostic(lcApp(), "Save STL : \n");
    saved = saveSTL(name, &answers);
  }
  // The save's progress box is gone by now: nothing covers the result.
  if (saved) {
    tell(this, MessageKind::Information, tr("MainMsg_SaveModel"));
    return;
  }
  // A save of several files that failed after replacing some says which; one that met a
  // file another program changed or put there does not call the files unchanged.
  QString text =
      tr("MainMsg_SaveModel_Fail").arg(QDir::toNativeSeparators(saveFailure.file), fileErrorCause(saveFailure.code));
  if (!saveFailure.replaced.isEmpty())
    text += QLatin1Char('\n') + replacedBeforeFailure(saveFailure);
  else if (!FileReplacement::changedElsewhere(saveFailure.code))
    text += QLatin1Char('\n') + tr("MainMsg_SaveModel_Unchanged");
  tell(this, MessageKind::Warning, text);
}

QString tavikP::proposedSaveName() const
{
  // The model's own folder: the text before the base name's first occurrence would pick
  // a parent folder named like the model.
  const QFileInfo source(doc.dataStorage.getFullFileName());
  return source.fileName().isEmpty() ? QString() : source.absolutePath() + QLatin1Char('/') + source.completeBaseName();
}

QString tavikP::withSuffix(const QString& name, const QString& suffix)
{
  if (QFileInfo(name).suffix().compare(suffix, Qt::CaseInsensitive) == 0) return name;
  return name + QLatin1Char('.') + suffix;
}

QStringList tavikP::stlFileNames(const QString& chosen, int count)
{
  const QFileInfo info(chosen);
  const QString stem = chosen.left(chosen.lastIndexOf(QLatin1Char('/')) + 1) + info.completeBaseName();
  const QString suffix = info.suffix().compare(QLatin1String("stl"), Qt::CaseInsensitive) == 0
                             ? QLatin1Char('.') + info.suffix()
                             : QStringLiteral(".stl");
  QStringList names;
  for (int i = 0; i < count; ++i) names << (i == 0 ? stem + suffix : stem + QStringLiteral("_%1").arg(i) + suffix);
  return names;
}

bool tavikP::mayReplace(const QStringList& targets, const QString& failure,
                        std::vector<FileReplacement::Answer>* answers, FileReplacement::Fallback fallback)
{
  const auto refuse = [&](const QString& path, int cause) {
    tell(this, MessageKind::Warning, failure.arg(QDir::toNativeSeparators(path), fileErrorCause(cause)));
    return false;
  };
  // What the save would write: a name the links lead from is asked about as the file they
  // lead to. A folder or a special file (a pipe, a device) cannot be replaced, a file or
  // folder the user may not write takes nothing, and links that are not followed or two
  // names of one file would only lead to a failure: asking first would be in vain.
  QStringList existing;
  for (const QString& path : targets) {
    if (const int cause = FileReplacement::refusalOf(path, fallback)) return refuse(path, cause);
    const QString end = FileReplacement::endOfLinks(path);
    if (!QFileInfo::exists(end)) continue;
    const QString name = QFileInfo(path).fileName();
    existing << (end == QFileInfo(path).absoluteFilePath()
                     ? name
                     : name + QStringLiteral(" \u2192 ") + QDir::toNativeSeparators(end));
  }
  const int shared = FileReplacement::firstSharedEnd(targets);
  if (shared >= 0) return refuse(targets.at(shared), FileReplacement::SameFile);
  // The answer is about the files there now; the save writes those or nothing.
  if (answers) {
    answers->clear();
    for (const QString& path : targets) answers->push_back(FileReplacement::answerFor(path));
  }
  if (existing.isEmpty()) return true;
  if (existing.size() == 1) return askNoByDefault(this, tr("MainMsg_SaveModel_ReplaceOne").arg(existing.first()));
  // A scene of many copies would make a box taller than the screen.
  constexpr int kNamesShown = 10;
  if (existing.size() > kNamesShown) {
    existing.erase(existing.begin() + kNamesShown, existing.end());
    existing << QStringLiteral("\u2026");
  }
  return askNoByDefault(this, tr("MainMsg_SaveModel_ReplaceMany").arg(existing.join(QLatin1Char('\n'))));
}

namespace {

// Scenes with more faces than this show the save's progress at once; a save of fewer
// shows it only when it takes more than a moment.
constexpr std::size_t kLargeSaveFaces = 50000;

// The scene's models as they are placed now: the save writes these copies on a thread of
// its own, so that nothing done to the scene meanwhile reaches the files.
std::vector<PlacedMesh> placedModels(const DataStorage& scene, bool* large)
{
  std::vector<PlacedMesh> meshes;
  std::size_t faces = 0;
  for (const Volume& model : scene.volumes) {
    meshes.push_back(PlacedMesh::world(model));
    faces += meshes.back().faces.size();
  }
  *large = faces > kLargeSaveFaces;
  return meshes;
}

}  // namespace

bool tavikP::saveAMF(QString filename, const std::vector<FileReplacement::Answer>* answers)
{
  bool large = false;
  const std::vector<PlacedMesh> meshes = placedModels(doc.dataStorage, &large);
  const std::string path = filename.toUtf8().toStdString();
  saveFailure = {filename, 0, {}};
  return workWithProgress(this, QObject::tr("Saving model.."), large, [&](std::atomic<int>& percent) {
    return ModelIO::writePlacedAMF(path, meshes, &percent, &saveFailure,
                                   answers && !answers->empty() ? &answers->front() : nullptr);
  });
}

bool tavikP::saveSTL(QString filename, const std::vector<FileReplacement::Answer>* answers)
{
  bool large = false;
  const std::vector<PlacedMesh> meshes = placedModels(doc.dataStorage, &large);
  std::vector<std::string> paths;
  for (const QString& name : stlFileNames(filename, static_cast<int>(meshes.size())))
    paths.push_back(name.toUtf8().toStdString());
  saveFailure = {filename, 0, {}};
  return workWithProgress(this, QObject::tr("Saving model.."), large, [&](std::atomic<int>& percent) {
    return ModelIO::writePlacedSTL(paths, meshes, &percent, &saveFailure, answers);
  });
}

void tavikP::dragEnterEvent(QDragEnterEvent* event)
{
  if (ui.menuBar->isEnabled() && !isSavingModel && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void tavikP::dropEvent(QDropEvent* event)
{
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty()) return;
  for (const QUrl& url : urls) {
    const QString path = url.toLocalFile();
    const QString suffix = QFileInfo(path).suffix();
    const bool model = suffix.compare(QLatin1String("STL"), Qt::CaseInsensitive) == 0 ||
                       suffix.compare(QLatin1String("OBJ"), Qt::CaseInsensitive) == 0 ||
                       suffix.compare(QLatin1String("PLY"), Qt::CaseInsensitive) == 0 ||
                       suffix.compare(QLatin1String("AMF"), Qt::CaseInsensitive) == 0;
    if (model) {
      setNormalViewerMode();
      loadModelFile(path);
    } else if (suffix.compare(QLatin1String("GCODE"), Qt::CaseInsensitive) == 0) {
      LoadPathfromGCode(path);
    }
  }
  event->acceptProposedAction();
}

namespace {

// The models of the scene by index; null past the end.
std::vector<Volume*> modelsByIndex(DataStorage& scene)
{
  std::vector<Volume*> models;
  for (Volume& volume : scene.volumes) models.push_back(&volume);
  return models;
}

}  // namespace

void tavikP::forgetAnalysedModel(int deleted)
{
  // The analysis follows its model: it forgets a deleted one and moves down with the
  // models after a deleted one, so that it never points at another model.
  int& analysed = volumeAnalysis.volumeIndex;
  if (analysed == deleted) {
    analysed = -1;
    volumeAnalysis.volume = nullptr;
  } else if (analysed > deleted) {
    --analysed;
  }
}

void tavikP::DeleteVolume(int index)
{
  if (index < 0 || index >= static_cast<int>(doc.dataStorage.volumes.size())) return;
  Viewer& view = *ui.viewer;
  if (view.multiSelection.size() >= 2) {
    std::vector<int> doomed = view.multiSelection;
    view.multiSelection.clear();
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    std::reverse(doomed.begin(), doomed.end());
    for (int i : doomed) {
      if (doc.dataStorage.deleteVolume(i)) forgetAnalysedModel(i);
    }
    doc.dataStorage.updateDataChange();
    // The preview showed the scene before the deletion.
    processor.gcode.clear();
    view.vboPath.clear();
  } else {
    processor.deleteVolume(index);
    forgetAnalysedModel(index);
  }
  if (analysisDialog && volumeAnalysis.volumeIndex < 0) DeleteAnalysisDialog();
  view.selectVolume(-1);
  doc.notifySceneChanged();
}

void tavikP::DeleteSelectedVolume()
{
  if (ui.viewer->selectedVolume >= 0) DeleteVolume(ui.viewer->selectedVolume);
}

void tavikP::DeleteVolume_All()
{
  volumeAnalysis.volumeIndex = -1;
  volumeAnalysis.volume = nullptr;
  if (analysisDialog) DeleteAnalysisDialog();
  ui.viewer->multiSelection.clear();
  processor.deleteVolumeAll();
  ui.viewer->selectVolume(-1);
  doc.notifySceneChanged();
  setNormalViewUI();
  hideThinOverhangWarning = false;
}

void tavikP::ReloadVolume_All()
{
  for (Volume& model : doc.dataStorage.volumes) {
    model.vbo.resetScale();
    model.vbo.resetOrientation();
    autoScaling_maxSize(&model.vbo, 500.0);
    autoScaling_inchToMM(&model.vbo, 5.0);
  }
  ui.viewer->reArrangeAll();
  doc.notifySceneChanged();
}

void tavikP::MultiplySelectedObject(int num)
{
  Viewer& view = *ui.viewer;
  const int source = view.selectedVolume;
  Volume* original = doc.dataStorage.getVolume(source);
  if (num < 1 || !original) return;
  const qglviewer::Vec at = original->vbo.frame.position();
  const QVector3D centre(static_cast<float>(at.x), static_cast<float>(at.y), 0.0f);
  for (int n = 0; n < num; ++n) {
    const int c = static_cast<int>(doc.dataStorage.volumes.size());
    doc.dataStorage.volumes.push_back(*doc.dataStorage.getVolume(source));
    Volume& added = doc.dataStorage.volumes.back();
    added.vbo = doc.dataStorage.getVolume(source)->vbo;  // the transforms, scale and orientation
    added.init();
    view.selectVolume(c);
    added.vbo.frame.setPosition(-1000, -1000, 0);
    view.OnPlatform();
    view.arrangeSelectedVolume(centre);
    added.vbo.referenceFrame.setPosition(added.vbo.frame.position());
  }
  view.selectVolume(source);
  view.vboPath.clear();
  doc.notifySceneChanged();
}

std::vector<Volume> tavikP::splitVolume(const Volume* model)
{
  std::vector<Volume> result;
  if (!model || model->parts.empty()) return result;
  const auto byShells = [&result](const Volume& whole) {
    std::vector<int> labels;
    const int shells = whole.split(labels);
    if (shells < 2) {
      result.push_back(whole);
      return;
    }
    std::vector<std::vector<int>> faces(static_cast<std::size_t>(shells));
    for (std::size_t f = 0; f < labels.size(); ++f)
      if (labels[f] >= 1 && labels[f] <= shells)
        faces[static_cast<std::size_t>(labels[f] - 1)].push_back(static_cast<int>(f));
    for (const std::vector<int>& shell : faces) result.push_back(whole.getPart(shell, 0));
  };
  if (model->parts.size() == 1) {
    byShells(*model);
    return result;
  }
  for (const Volume& part : splitVolume_onlyMaterial(model)) byShells(part);
  return result;
}

void tavikP::SplitSelectedObject()
{
  Logger::GetInstance() << ">>> SplitSelectedObject() ..." << std::endl;
  Viewer& view = *ui.viewer;
  const int selected = view.selectedVolume;
  Volume* model = doc.dataStorage.getVolume(selected);
  if (!model) return;
  std::vector<Volume> pieces = splitVolume(model);
  if (pieces.empty()) return;
  forgetAnalysedModel(selected);
  *model = std::move(pieces.front());
  model->vbo = pieces.front().vbo;
  model->init();
  view.OnPlatform();
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    VboVolume placement;
    placement = pieces[k].vbo;
    doc.dataStorage.volumes.push_back(std::move(pieces[k]));
    Volume& added = doc.dataStorage.volumes.back();
    added.vbo = placement;
    added.init();
    view.selectVolume(static_cast<int>(doc.dataStorage.volumes.size()) - 1);
    view.OnPlatform();
    view.arrangeSelectedVolume();
    added.vbo.referenceFrame.setPosition(added.vbo.frame.position());
  }
  if (analysisDialog && volumeAnalysis.volumeIndex < 0) DeleteAnalysisDialog();
  doc.notifySceneChanged();
}

void tavikP::MergingSelectedObjects()
{
  Logger::GetInstance() << ">>> MergingSelectedObjects() ..." << std::endl;
  Viewer& view = *ui.viewer;
  std::vector<int> chosen = view.multiSelection;
  view.multiSelection.clear();
  if (chosen.empty()) return;
  std::vector<Volume*> models = modelsByIndex(doc.dataStorage);
  std::vector<int> valid;
  for (int i : chosen)
    if (i >= 0 && i < static_cast<int>(models.size()) && std::find(valid.begin(), valid.end(), i) == valid.end())
      valid.push_back(i);
  if (valid.empty()) return;
  std::vector<Volume*> merged;
  for (int i : valid) merged.push_back(models[static_cast<std::size_t>(i)]);
  mergingVolumes(merged);
  int d = valid.front();
  std::vector<int> rest(valid.begin() + 1, valid.end());
  std::sort(rest.begin(), rest.end());
  d -= static_cast<int>(std::count_if(rest.begin(), rest.end(), [d](int i) { return i < d; }));
  if (volumeAnalysis.volumeIndex == valid.front()) forgetAnalysedModel(valid.front());
  for (auto i = rest.rbegin(); i != rest.rend(); ++i) {
    if (doc.dataStorage.deleteVolume(*i)) forgetAnalysedModel(*i);
  }
  if (analysisDialog && volumeAnalysis.volumeIndex < 0) DeleteAnalysisDialog();
  view.selectVolume(d);
  view.OnPlatform();
  view.checkVolumeRange(view.getSelectedVolume());
  doc.notifySceneChanged();
}

void tavikP::mergingVolumes(std::vector<Volume*> volumes)
{
  if (volumes.size() < 2 || !volumes.front()) return;
  Volume* first = volumes.front();
  for (std::size_t k = 1; k < volumes.size(); ++k)
    if (volumes[k] && volumes[k] != first) first->merging(volumes[k]);
  first->init();
}

int tavikP::getFileSize(std::FILE* file)
{
  if (!file) return -1;
  const long at = std::ftell(file);
  if (at < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(file);
  // Back to where the caller was reading, whatever the size turned out to be.
  if (std::fseek(file, at, SEEK_SET) != 0 || size < 0) return -1;
  return size > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(size);
}

void tavikP::ShowMultiplyDialog()
{
  MultiplyDialog dialog(this, this);
  dialog.exec();
}

void tavikP::setSaveMenuStatus()
{
  const bool models = !doc.dataStorage.volumes.empty();
  ui.actionSave_model_file->setEnabled(models);
  ui.actionSave_GCode->setEnabled(models);
  ui.menuAnalysis->setEnabled(models && !ui.btn_coloredLayer->state && ui.normalViewer->isChecked());
}

namespace {

// World positions through the view's placement frame, for a model turned or scaled.
void placeThroughFrame(Volume& volume)
{
  Volume* model = &volume;
  const std::vector<QVector3D> points = model->vbo.getPtsAfterScale_fromParent();
  model->worldPoints.assign(points.size(), FPoint3());
  for (std::size_t i = 0; i < points.size() && i < model->vertices.size(); ++i) {
    const QVector3D& p = points[i];
    const qglviewer::Vec world = model->vbo.frame.inverseCoordinatesOf(
        qglviewer::Vec(static_cast<double>(p.x()), static_cast<double>(p.y()), static_cast<double>(p.z())));
    model->worldPoints[i] = FPoint3(world.x, world.y, world.z);
    // Micrometres truncated toward zero, as the engine's integer grid expects.
    model->vertices[i].worldPos =
        Point3(static_cast<std::int32_t>(world.x * 1000), static_cast<std::int32_t>(world.y * 1000),
               static_cast<std::int32_t>(world.z * 1000));
  }
}

}  // namespace

void tavikP::update_VBO_to_Volume(int index)
{
  Volume* model = doc.dataStorage.getVolume(index);
  if (!model) return;
  if (model->vbo.onlyMoved()) {
    // Placed as the headless driver places it, in double precision from the as-loaded
    // positions, so that both give the engine the same micrometres.
    const qglviewer::Vec moved = model->vbo.moveOffset();
    const FPoint3 offset(moved.x, moved.y, moved.z);
    HeadlessHost::placeAt(*model, offset);
    model->worldPoints.resize(model->vertices.size());
    for (std::size_t i = 0; i < model->vertices.size(); ++i) {
      const FPoint3& p = model->vertices[i].loadedPos;
      model->worldPoints[i] = FPoint3(p.x + offset.x, p.y + offset.y, p.z + offset.z);
    }
  } else {
    placeThroughFrame(*model);
  }
  model->min();
  model->max();
  const Point3 low = doc.dataStorage.min();
  const Point3 high = doc.dataStorage.max();
  doc.dataStorage.sceneSize = Point3(high.x - low.x, high.y - low.y, high.z - low.z);
}

void tavikP::update_VBO_to_Volume_All()
{
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < static_cast<int>(doc.dataStorage.volumes.size()); ++i) update_VBO_to_Volume(i);
  doc.dataStorage.updateDataChange();
  diagnostic(lcApp(), "time for update_VBO_to_Volume_All() : %d ms\n", static_cast<int>(timer.elapsed()));
}

std::vector<Volume> tavikP::splitVolume_onlyMaterial(const Volume* model)
{
  std::vector<Volume> pieces;
  if (!model || model->parts.empty()) return pieces;
  if (model->parts.size() == 1) {
    pieces.push_back(*model);
    return pieces;
  }
  const int faceCount = static_cast<int>(model->faces.size());
  int begin = 0;
  for (std::size_t k = 0; k < model->parts.size(); ++k) {
    // A part's range is clipped to the faces there are, so a bad record cannot read past them.
    const int end = std::clamp(static_cast<int>(model->parts[k].faceEnd), begin, faceCount);
    std::vector<int> faces;
    faces.reserve(static_cast<std::size_t>(end - begin));
    for (int f = begin; f < end; ++f) faces.push_back(f);
    pieces.push_back(model->getPart(faces, static_cast<int>(k)));
    begin = end;
  }
  return pieces;
}
