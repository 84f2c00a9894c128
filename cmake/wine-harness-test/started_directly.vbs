' wine-run hands a Windows command named bare (here "cscript") to the loader by its path, so the
' command is not started through start.exe: no process of that name is this script's parent.
Option Explicit
Dim wmi, process, own, through_start, passed, failures
passed = 0
failures = 0

Sub Check(name, ok)
  If ok Then
    passed = passed + 1
  Else
    failures = failures + 1
    WScript.Echo "FAILED: " & name
  End If
End Sub

Set wmi = GetObject("winmgmts:\\.\root\cimv2")
For Each process In wmi.ExecQuery("SELECT * FROM Win32_Process WHERE Name = 'cscript.exe'")
  If InStr(1, process.CommandLine, WScript.ScriptName, vbTextCompare) > 0 Then Set own = process
Next
Check "this script's process is listed", Not IsEmpty(own)
through_start = False
If Not IsEmpty(own) Then
  For Each process In wmi.ExecQuery("SELECT * FROM Win32_Process WHERE ProcessId = " & own.ParentProcessId)
    If LCase(process.Name) = "start.exe" Then through_start = True
  Next
End If
Check "not started through start.exe", Not through_start
WScript.Echo passed & " passed, " & failures & " failed"
WScript.Quit failures
