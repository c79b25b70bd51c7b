#pragma once
// Names of the Java classes the library talks to. The activity class is the one
// place its path is written down: the game's bridge classes and the host-app
// stand-in both read it from here.
namespace eng {
namespace jni {

// The app's activity: every platform static method and most natives live on it.
constexpr const char* kActivityClass = "org/kxgames/cricket/GameActivity";
// The publisher's mediation SDK.
constexpr const char* kMediationSdkClass = "com/dorvex/mediation/DorvexMediationSDK";
// The engine's own Java sound player (declares the sound-loaded native).
constexpr const char* kSoundPlayerClass = "org/kxgames/engine/EngineSoundPlayer";
// The engine's own Java helper (platform message box).
constexpr const char* kEngineHelperClass = "org/kxgames/engine/EngineHelper";
// The older games-services helper class that still declares two sign-in natives.
constexpr const char* kLegacySignInClass = "org/kxgames/cricket/GameServicesHelper";

constexpr const char* kStringType = "Ljava/lang/String;";

}  // namespace jni
}  // namespace eng
