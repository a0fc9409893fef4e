#pragma once

#include "profile/ProfileDataI.h"

// The pair of cartridges the wipe-tower editors show: the outer part's, and beside it the
// other of two for the inner part. The profiles hold the inner one as the derivation gives
// it, which the slice does not read but the G-code header writes; a save that finds the
// pair as the editors showed it keeps the held value, so that showing settings never
// changes the job.
struct WipeTowerCartridges {
  // The inner cartridge the editors show beside outer (0 = first cartridge).
  static int shownInner(int outer) { return outer > 0 ? outer - 1 : 1 - outer; }
  // The inner cartridge to save: held while the editors still show the pair they showed
  // (shownOuter, shownInner), otherwise the one chosen.
  static ProfileDataI saved(const ProfileDataI& held, int shownOuter, int shownInner, int outer, int inner)
  {
    if (outer == shownOuter && inner == shownInner) return held;
    ProfileDataI chosen = held;
    chosen.value = inner;
    return chosen;
  }
};
