; The installer talvera-setup.exe: Talvera for the current user alone (no administrator
; rights) in %LOCALAPPDATA%\Programs\Talvera, a Start-menu entry for the form, an entry in
; the system's list of installed programs, and an uninstaller that removes exactly the files
; and folders it installed: the user's own template (%APPDATA%\Talvera), settings files and
; games are never touched.
;
; tools/windows/make-installer.sh writes the two lists and calls makensis with:
;   VERSION   the version, e.g. 1.08
;   STAGE     the unpacked package folder (talvera-windows)
;   ICON      the icon of the installer and the uninstaller
;   FILES     a list of "SetOutPath" and "File" lines for everything in STAGE
;   REMOVALS  the matching "Delete" lines, then "RMDir" for each folder, deepest first
;   OUTFILE   where talvera-setup.exe goes
; Talvera is a 64-bit program: a 64-bit installer (Wine without 32-bit support runs it too).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvera"

Name "Talvera ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Talvera"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Talvera ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1041 "ProductName" "Talvera"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "Talvera のセットアップ"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Copyright (c) 2026 The Talvera developers, MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\talvera.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Section "Talvera"
  SetShellVarContext current
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Talvera.lnk" "$INSTDIR\talvera.exe" "" "$INSTDIR\talvera.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Talvera"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Talvera developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\talvera.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Talvera.lnk"
  !include "${REMOVALS}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: a file the user put there keeps the folder.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
