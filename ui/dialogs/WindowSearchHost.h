/*
 * Answers a PrintOptimum run's requests by passing them to the window, the slicer, the support
 * estimate and the 3D view. The scene and common profile are fetched from the window's document at
 * each call, so the window must outlive this object. The viewer and progress box are held through
 * QPointers instead, and calls that need them check for null first. Progress runs from
 * beginProgress through setProgress to endProgress.
 */
#pragma once

#include "engine/JobDocument.h"
#include "engine/SupportGrid.h"
#include "model/PrintOptimum.h"
#include "profile/ConfigSettings.h"
#include "profile/SliceProfile.h"
#include "ui/dialogs/WindowHost.h"
#include "view/Viewer.h"

#include <QFont>
#include <QPointer>
#include <QProgressDialog>

// The analyses' and the orientation search's way into the window: the window's scene and
// common profile, a cartridge profile that is never loaded (every setting the search
// reads comes from the common profile), the model's own slicer, the support estimate
// on the scene's grid and the 3D view.
class WindowSearchHost : public PrintOptimum::Host {
public:
  WindowSearchHost(WindowHost* window, Viewer* viewer, QWidget* dialogParent)
      : window(window), viewer(viewer), dialogParent(dialogParent)
  {
  }

  DataStorage& scene() override { return window->document().dataStorage; }
  SliceProfileForCommon& commonProfile() override { return window->document().commonProfile; }
  SliceProfile& analysisProfile() override { return profile; }
  ConfigSettings& analysisConfig() override { return config; }

  // The unnamed sixth argument is dropped: sliceIntoLayers is not given it.
  void sliceVolume(Volume& volume, int firstZ, int layerThickness, bool keepOpenAsClosed, bool extensiveStitching, bool,
                   int repairFlags) override
  {
    Slicer::sliceIntoLayers(volume, firstZ, layerThickness, keepOpenAsClosed, extensiveStitching, repairFlags);
  }

  void beginProgress(const QString& title, const QString& label, int maximum) override
  {
    progress = new QProgressDialog(label, QObject::tr("Cancel"), 0, maximum, dialogParent);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(1);
    progress->setWindowTitle(title);
    progress->setFont(QFont("Liberation Sans", 10));
    progress->setWindowFlags(progress->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    progress->setValue(0);
  }
  void setProgress(int value) override
  {
    // On a modal box setValue also processes waiting events, which lets a click on Cancel through
    // while the caller is busy.
    if (progress) progress->setValue(value);
  }
  bool progressCanceled() override { return progress && progress->wasCanceled(); }
  void endProgress() override
  {
    // Closing also deletes the box, because of WA_DeleteOnClose, so there is no delete here.
    if (progress) progress->close();
    progress = nullptr;
  }

  double estimateSupport(Volume& volume, int angle, int xyDistance, int zDistance, int horizontalExpansion,
                         double& overhang) override
  {
    return calSupportVol(window->document().dataStorage.supportStorage, &volume, angle, true, xyDistance, zDistance,
                         horizontalExpansion, overhang);
  }
  QImage thumbnail(int index) override
  {
    // The viewer's call takes no index and pictures the selected volume, so another index gets a
    // null image rather than the wrong model's picture.
    if (!viewer || viewer->selectedVolume != index) return QImage();
    return viewer->saveThumbnail_SelectedVolume();
  }
  void placementChanged(int index) override
  {
    if (!viewer) return;
    if (VboVolume* volume = viewer->getVolume(index)) viewer->checkVolumeRange(volume);
    viewer->update();
  }

private:
  WindowHost* window;
  QPointer<Viewer> viewer;
  QWidget* dialogParent;
  SliceProfile profile;
  ConfigSettings config;
  QPointer<QProgressDialog> progress;
};
