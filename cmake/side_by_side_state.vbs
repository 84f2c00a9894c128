' Prints what this process's registry view holds of one class, and whether it creates objects.
'   cscript state.vbs <ProgID> <CLSID> <LIBID> <type library version>
Option Explicit
Dim shell, args
Set shell = CreateObject("WScript.Shell")
Set args = WScript.Arguments

Function Value(key)
  On Error Resume Next
  Value = shell.RegRead(key)
  If Err.Number <> 0 Then Value = "-"
  Err.Clear
End Function

Function Created(progid)
  On Error Resume Next
  Dim o
  Set o = CreateObject(progid)
  Created = (Err.Number = 0)
  If Created Then Created = IsObject(o)
  Err.Clear
End Function

Dim typelib
typelib = "HKCR\TypeLib\" & args(2) & "\" & args(3) & "\"
WScript.Echo "class=" & Value("HKCR\CLSID\" & args(1) & "\InprocServer32\")
WScript.Echo "progid=" & Value("HKCR\" & args(0) & "\CLSID\")
WScript.Echo "typelib=" & Value(typelib)
WScript.Echo "typelib.win32=" & Value(typelib & "0\win32\")
WScript.Echo "typelib.win64=" & Value(typelib & "0\win64\")
If Created(args(0)) Then
  WScript.Echo "object=created"
Else
  WScript.Echo "object=-"
End If
WScript.Echo "end"
