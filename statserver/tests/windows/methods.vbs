' Calls every method of Math.MathInterface with VBScript arrays, reads the results and sees each
' error message through Err.Description. Ends with "N passed, M failed" and exit status M.
'
' Wine's VBScript indexes only arrays of variants, so for the results that are arrays of doubles
' (GausMaster, Gaus, RegresPolynom) this script checks their type; the C++ client reads them.
Option Explicit
On Error Resume Next

Dim m, r, passed, failed, ay
passed = 0
failed = 0

Sub Check(name, ok)
  If ok Then
    passed = passed + 1
  Else
    failed = failed + 1
    WScript.Echo "FAILED: " & name
  End If
End Sub

Function Near(a, b)
  Near = Abs(a - b) < 0.000000001
End Function

Const DoubleArray = 8197   ' vbArray + vbDouble

Sub CheckDoubles(name)
  Check name & " succeeds", Err.Number = 0
  Check name & " returns an array of doubles", VarType(r) = DoubleArray
End Sub

Sub CheckError(name, message)
  Check name & " fails", Err.Number <> 0
  Check name & " reports """ & message & """ (got """ & Err.Description & """)", _
        Err.Description = message
End Sub

Sub Start
  Err.Clear
  r = Empty
End Sub

Set m = CreateObject("Math.MathInterface")
Check "CreateObject", Err.Number = 0

Start: r = m.GausMaster(Array(Array(2, 1), Array(1, 3)), Array(3, 5))
CheckDoubles "GausMaster"
Start: r = m.Gaus(Array(Array(2, 1), Array(1, 3)), Array("3", 5))
CheckDoubles "Gaus"
Start: r = m.RegresPolynom(1, Array(0, 1, 2), Array(1, 3, 5))
CheckDoubles "RegresPolynom"

Start: r = m.RegresExtent(Array(1, 2, 3, 4), Array(2, 16, 0, 128))
Check "RegresExtent succeeds", Err.Number = 0
Check "RegresExtent bounds", LBound(r) = 0 And UBound(r) = 1
Check "RegresExtent a", Near(r(0), 2)
Check "RegresExtent b", Near(r(1), 3)
Check "RegresExtent elements are doubles", VarType(r(0)) = vbDouble

Start: r = m.RegresExp(Array(0, 1), Array(-1, 1))
Check "RegresExp succeeds", Err.Number = 0
Check "RegresExp bounds", UBound(r) = 2
Check "RegresExp a", Near(r(0), 1)
Check "RegresExp b", Near(r(1), Log(3))
Check "RegresExp s", Near(r(2), 2)

ay = Array(0, 0.001)
Start: r = m.RegresExpExt(Array(0, 1), ay)
Check "RegresExpExt succeeds", Err.Number = 0
Check "RegresExpExt a", Near(r(0), 0.0001)
Check "RegresExpExt b", Near(r(1), Log(10))
Check "RegresExpExt leaves the caller's array alone", ay(0) = 0

Start: r = m.GausMaster(Array(Array(1, 0, 0), Array(0, 1, 0), Array(0, 0, 1)), Array(1, 2, 3, 4))
CheckError "Vector of four elements", "Vektor has wrong dimention"
Check "Value stays empty after a failure", IsEmpty(r)
Start: r = m.Gaus(Array(Array(1, 0, 0), Array(0, 1, 0), Array(0, 0)), Array(1, 2, 3))
CheckError "Row of two elements", "Matrix has wrong dimention"
Start: r = m.GausMaster(Array(Array(1, 2), Array(2, 4)), Array(3, 6))
CheckError "Singular system", "Equations system does not have any decision"
Start: r = m.Gaus(Array(Array(0, 1), Array(1, 0)), Array(2, 3))
CheckError "Zero pivot", "!!!"
Start: r = m.RegresPolynom(2, Array(0, 1), Array(1, 2))
CheckError "Parabola through two points", "Equations system does not have any decision"
Start: r = m.RegresExp(Array(0, 1, 2, 3), Array(1, 2, 3, 4, 5))
CheckError "Point arrays of different sizes", "Arguments and values dimentions must be identical"
Start: r = m.RegresExtent(Array(1, 2), Array(0, -1))
CheckError "No y above 0", "No point can be used for the regression"
Start: r = m.GausMaster(5, Array(1))
Check "A number instead of an array fails", Err.Number <> 0

WScript.Echo passed & " passed, " & failed & " failed"
WScript.Quit failed
