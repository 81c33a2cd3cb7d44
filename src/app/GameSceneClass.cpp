/*
 * Setter of the current scene; with no listener it just stores.
 */
#include "app/GameSceneClass.h"

void TGameScene::SetValue(TGameSceneValues v) {
    if (v != FValue && OnChanged) OnChanged(this, FValue, v);
    FValue = v;
}
