' The script host runs, and its output reaches the test.
Dim passed, failures
passed = 0
failures = 0
If 6 * 7 = 42 Then
  passed = passed + 1
Else
  failures = failures + 1
End If
WScript.Echo passed & " passed, " & failures & " failed"
WScript.Quit failures
